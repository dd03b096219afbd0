// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "schede/Libretto.h"
#include "schede/PagineLibretto.h"

#include <QPageSize>
#include <QString>
#include <optional>

namespace gridolo {

// The booklet as a PDF file on paper of that size; `pronta` as for disegnaLibretto.
QByteArray librettoPdf(const Libretto& libretto, QPageSize::PageSizeId formato,
                       const AttesaScheda& pronta = {});

// Writes the PDF at `percorso`, whole or not at all: it goes to a temporary file in the
// same folder and takes the name only when complete, so a failure leaves neither a half
// booklet nor a damaged old file. An existing file is replaced only if `sovrascrivi`.
// Nothing when done; otherwise, in Italian, what went wrong.
std::optional<QString> scriviFile(const QString& percorso, const QByteArray& contenuto,
                                  bool sovrascrivi);

} // namespace gridolo
