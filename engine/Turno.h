// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/FonteCasuale.h"
#include "engine/Livello.h"
#include "engine/Schema.h"

namespace gridolo {

// The two cells a new turn hides: a number cell and a sign cell, numbered as in Celle.h.
struct Nascosti {
    Numero numNascosto = 0;
    Numero opNascosto = 0;
    bool copreSegno = true; // false: no sign is covered and the number alone is the answer
};

// What number cell k and sign cell j show.
Numero numeroDellaCella(const Schema& schema, int k);
const std::string& segnoDellaCella(const Schema& schema, int j);
// The same sign as one character, for the page.
char32_t carattereDelSegno(const Schema& schema, int j);

// Drawn after the board, the number cell first: every front that makes a turn calls this,
// so the same draws hide the same cells everywhere.
Nascosti pescaNascosti(FonteCasuale& fonte);

// True when the sign of cell j is the only one of the level's signs that makes its row or
// column true: 2 + 2 and 2 × 2 give the same, so neither may be covered.
bool segnoDeterminato(const Schema& schema, int j, const Livello& livello);

// The hidden cells for a level: the number cell as above, then a sign cell among those its
// board determines (at the third class all six, the same draws as above). The first class
// covers no sign and draws only the number cell.
Nascosti pescaNascosti(FonteCasuale& fonte, const Schema& schema, const Livello& livello);

} // namespace gridolo
