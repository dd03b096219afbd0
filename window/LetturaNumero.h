// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/LetturaNumero.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace gridolo {

// How the given locale writes numbers, for the reader shared with the web page.
Separatori separatoriDi(const QLocale& locale);

// The number a child typed, read in the given locale and rounded half to even. Nothing
// when the text is not a finite number or its value does not fit in 16 bits.
std::optional<Numero> leggiNumero(const QString& testo, const QLocale& locale);

} // namespace gridolo
