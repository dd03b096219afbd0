// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Scala.h"

#include "disegno/TabellaControlli.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace gridolo {

namespace {

// Halving is as small as the board's 13.5-point digits can go and still be read.
constexpr std::array passi{0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0};

} // namespace

double passoPiuGrande(double scala) {
    const auto dopo = std::ranges::upper_bound(passi, scala);
    return dopo == passi.end() ? scala : *dopo;
}

double passoPiuPiccolo(double scala) {
    const auto prima = std::ranges::lower_bound(passi, scala);
    return prima == passi.begin() ? scala : *std::prev(prima);
}

double scalaCheSta(QSize spazio) {
    const DescrizioneForm& form = descrizioneForm1();
    const double scala = std::min(spazio.width() * twipsPerPixel / form.larghezza,
                                  spazio.height() * twipsPerPixel / form.altezza);
    // Pixels are rounded to the nearest: a scale a hair too large could leave the area one
    // pixel past the edge.
    return std::max(0.0, scala - 1e-6);
}

QSize dimensioneArea(double scala) {
    const DescrizioneForm& form = descrizioneForm1();
    return inPixel(Riquadro{0, 0, form.larghezza, form.altezza}, scala).size();
}

} // namespace gridolo
