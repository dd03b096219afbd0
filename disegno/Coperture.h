// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which cell a cover hides: a turn lays each cover on the cell of its kind that it drew.
// Plain C++, for the window, the booklet and the page's build tool alike.
#include "disegno/Ruoli.h"
#include "engine/Celle.h"
#include "engine/Turno.h"

#include <array>

namespace gridolo {

struct Copertura {
    const char* copertura;
    const char* cella; // the array of cells it may lie on
    int celle;         // and how many they are
    Numero Nascosti::*nascosta;
};

inline constexpr std::array<Copertura, 2> coperture{{
    {ruolo::coperturaNumero, ruolo::cellaNumero, celleNumero, &Nascosti::numNascosto},
    {ruolo::coperturaSegno, ruolo::cellaSegno, celleSegno, &Nascosti::opNascosto},
}};

// Whether the cover lies on the board in that turn: where no sign is covered, the cloth
// stays by its legend.
constexpr bool posata(const Copertura& c, const Nascosti& nascosti) {
    return c.nascosta == &Nascosti::numNascosto || nascosti.copreSegno;
}

// The element of the cover's cells that it hides in that turn.
constexpr int cellaCoperta(const Copertura& c, const Nascosti& nascosti) {
    return nascosti.*c.nascosta;
}

} // namespace gridolo
