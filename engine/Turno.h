// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/FonteCasuale.h"
#include "engine/Schema.h"

namespace gridolo {

// The two cells a new turn hides: a number cell (0 to 8, row by row) and a sign cell
// (0 to 2 the rows', 3 to 5 the columns').
struct Nascosti {
    Numero numNascosto = 0;
    Numero opNascosto = 0;
};

// What number cell k and sign cell j show, in the numbering above.
Numero numeroDellaCella(const Schema& schema, int k);
const std::string& segnoDellaCella(const Schema& schema, int j);

// Drawn after the board, the number cell first: every front that makes a turn calls this,
// so the same draws hide the same cells everywhere.
Nascosti pescaNascosti(FonteCasuale& fonte);

} // namespace gridolo
