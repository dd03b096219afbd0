// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace gridolo {

// The object name that makes a widget Form1's client area to screen readers.
QString nomeAreaClient();

// Makes every client area tell a screen reader the board first, cell by cell in reading
// order, then each row and column as its equation, then an announcer, then the other
// controls as they are stacked. The stacking itself, which is the drawing order, stays.
// Before the first area is built; more calls change nothing.
void installaAreaAccessibile();

// Tells a screen reader `testo` once, through the area's announcer, even when it is what
// was told last.
void annuncia(QWidget& area, const QString& testo);

// Tells a screen reader that the rows and columns read differently now.
void equazioniCambiate(QWidget& area);

} // namespace gridolo
