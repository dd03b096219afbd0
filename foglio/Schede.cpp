// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "foglio/Schede.h"

namespace gridolo {

std::vector<Scheda> preparaSchede(int quante, FonteCasuale& fonte) {
    std::vector<Scheda> schede(static_cast<std::size_t>(quante));
    for (Scheda& scheda : schede) {
        generaSchema(scheda.schema, fonte);
        scheda.nascosti = pescaNascosti(fonte);
    }
    return schede;
}

} // namespace gridolo
