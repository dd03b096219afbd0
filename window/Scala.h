// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

namespace gridolo {

// The window's zoom steps: the next larger and smaller than `scala`, or `scala` itself at
// either end.
double passoPiuGrande(double scala);
double passoPiuPiccolo(double scala);

// The largest uniform scale at which the whole design fits in `spazio` pixels.
double scalaCheSta(QSize spazio);

// The client area's size in pixels at `scala`.
QSize dimensioneArea(double scala);

} // namespace gridolo
