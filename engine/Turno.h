// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/FonteCasuale.h"
#include "engine/Schema.h"

namespace gridolo {

// The two cells a new turn hides: a number cell and a sign cell, numbered as in Celle.h.
struct Nascosti {
    Numero numNascosto = 0;
    Numero opNascosto = 0;
};

// What number cell k and sign cell j show.
Numero numeroDellaCella(const Schema& schema, int k);
const std::string& segnoDellaCella(const Schema& schema, int j);

// Drawn after the board, the number cell first: every front that makes a turn calls this,
// so the same draws hide the same cells everywhere.
Nascosti pescaNascosti(FonteCasuale& fonte);

} // namespace gridolo
