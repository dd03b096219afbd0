// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "foglio/FoglioLibretto.h"
#include "schede/Libretto.h"

#include <QPageLayout>
#include <QSizeF>
#include <cstddef>
#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace gridolo {

// A booklet's page on paper of that size: upright, with margins any printer can reach.
QPageLayout paginaLibretto(const QPageSize& carta);

// How many pages a booklet takes on paper whose printable area has this size in twips.
int pagineLibretto(const Libretto& libretto, const QSizeF& area);

// Called with a board's index before the board is read; returns once it is made.
using AttesaScheda = std::function<void(std::size_t)>;

// Paints every page of the booklet on a painter already begun on `foglio` (a PDF writer
// or a printer): the boards four to a page, then the answer key. Stops at a page the
// device refuses; the device then tells its error.
void disegnaLibretto(QPainter& pittore, QPagedPaintDevice& foglio, const Libretto& libretto,
                     const AttesaScheda& pronta = {});

} // namespace gridolo
