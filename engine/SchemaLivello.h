// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Livello.h"

#include <optional>

namespace gridolo {

// The board of a level, from the given source: every front makes its boards here.
void generaSchema(Schema& schema, FonteCasuale& fonte, const Livello& livello);

// The generator of the levels with a range of their own: the six signs drawn first, each
// evenly from the level's signs, then numbers for them; only a sign mix that no numbers
// close (3 - 1 + 1 = 3 + 1 + 1 asks for a 0) is drawn again. Keeping the signs while
// numbers are sought is what keeps the signs' shares near even: a mix that closes less
// easily is not passed over for one that closes at once.
void generaSchemaLivello(Schema& schema, FonteCasuale& fonte, const Livello& livello);

// Attempts at numbers for one sign mix before it is drawn again. Three mixes in four of "+"
// and "-" never close, so this bounds the time a board takes; the few mixes that close
// less often than once in this many attempts turn up a little less often.
inline constexpr int tentativiPerSegni = 300;

// Numbers for the signs already in the schema, attempt after attempt; false when none of
// the attempts closed the board.
bool cercaNumeri(Schema& schema, FonteCasuale& fonte, const Livello& livello);

// x op y when the level allows it: within 1 to its largest number, and a product with one
// factor within the times tables. Nothing otherwise.
std::optional<int> risultato(const Livello& livello, int x, int y, Numero codice);

} // namespace gridolo
