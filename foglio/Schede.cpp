// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "foglio/Schede.h"

#include "engine/SchemaLivello.h"

namespace gridolo {

// Draws each board's schema first and then picks its hidden cells from it, all from one random
// source whose state carries over from board to board.
Scheda preparaScheda(FonteCasuale& fonte, const Livello& livello) {
    Scheda scheda;
    generaSchema(scheda.schema, fonte, livello);
    scheda.nascosti = pescaNascosti(fonte, scheda.schema, livello);
    return scheda;
}

std::vector<Scheda> preparaSchede(int quante, FonteCasuale& fonte, const Livello& livello) {
    // The count must not be negative: the cast would turn it into a huge size.
    std::vector<Scheda> schede(static_cast<std::size_t>(quante));
    for (Scheda& scheda : schede) {
        scheda = preparaScheda(fonte, livello);
    }
    return schede;
}

} // namespace gridolo
