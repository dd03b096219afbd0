// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "disegno/TabellaControlli.h"

#include <QFont>
#include <cmath>

namespace gridolo {

// The booklet is drawn in the window's unit, the twip: twipsPerPollice an inch, 20 a point
// of type, twipsPerPixel a pixel of the window.
inline constexpr double twipsPerPunto = 20;

// A font for a painter that works in twips: its size goes in that unit.
inline QFont carattereInTwips(QFont carattere, double punti) {
    carattere.setPixelSize(static_cast<int>(std::lround(punti * twipsPerPunto)));
    return carattere;
}

} // namespace gridolo
