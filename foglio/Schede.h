// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A booklet's boards, in plain C++: the command and the web page make them alike.
#include "engine/FonteCasuale.h"
#include "engine/Livello.h"
#include "engine/Schema.h"
#include "engine/Turno.h"

#include <vector>

namespace gridolo {

// One board of the booklet, with the two cells the child fills in.
struct Scheda {
    Schema schema;
    Nascosti nascosti;
};

// A board exactly as a turn of the game at that level makes it: the board, then its hidden
// cells.
Scheda preparaScheda(FonteCasuale& fonte, const Livello& livello = livelloPredefinito());

// That many boards, one after the other from the same source.
std::vector<Scheda> preparaSchede(int quante, FonteCasuale& fonte,
                                  const Livello& livello = livelloPredefinito());

} // namespace gridolo
