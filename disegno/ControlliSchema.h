// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "disegno/TabellaControlli.h"

#include <QRectF>

namespace gridolo {

// The controls a board is made of, wherever it is drawn away from the window: the number
// cells, the sign cells and the two lines.
bool eNumero(const Controllo& c);
bool eSegno(const Controllo& c);
bool eLinea(const Controllo& c);
bool delloSchema(const Controllo& c);

// The pen of the empty box drawn where a cover lies on the window, in pixels.
inline constexpr double pennaCasella = 1.5;

// The control of that name (and element of its array).
const Controllo& controlloDellaTabella(const char* nome, int elemento = -1);

// The board's extent on the window in twips: its cells, its signs and the two lines.
QRectF areaSchema();

} // namespace gridolo
