// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "disegno/TabellaControlli.h"

#include <QWidget>

namespace gridolo {

// The control of the client area with that name and element; it is always there, since
// the table made it.
template <typename T = QWidget>
T& trovaControllo(const QWidget& area, const char* nome, int elemento = -1) {
    auto* controllo = area.findChild<T*>(nomeControllo(nome, elemento), Qt::FindDirectChildrenOnly);
    Q_ASSERT(controllo);
    return *controllo;
}

// Puts every control of Form1's table into the client area, in its drawing order, at the
// design's size.
void creaControlli(QWidget& area);

// Gives the client area and every control of the table its place, size and font with the
// whole design scaled by `scala`; texts stay, and controls moved since (the covers) go
// back to the table's places.
void disponiControlli(QWidget& area, double scala);

// Loads the font of each control's text and lays the text out once, so that the first
// paint finds the fonts ready.
void preparaTesti(const QWidget& area);

} // namespace gridolo
