// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/FonteCasuale.h"
#include "engine/Schema.h"
#include "engine/Turno.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace gridolo {

// One board of the booklet, with the two cells the child fills in.
struct Scheda {
    Schema schema;
    Nascosti nascosti;
};

// What a booklet holds: its boards, the seed they came from, and whether the answer key
// follows them.
struct Libretto {
    std::vector<Scheda> schede;
    std::uint64_t seme = 0;
    bool soluzioni = true;
};

// The booklet's name, on the print queue and in the PDF.
QString titoloLibretto(const Libretto& libretto);

// Each board exactly as a turn of the game makes it: the board, then its hidden cells.
std::vector<Scheda> preparaSchede(int quante, FonteCasuale& fonte);

} // namespace gridolo
