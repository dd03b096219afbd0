// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FonteSeminata.h"
#include "schede/SchedeInArrivo.h"

#include <gtest/gtest.h>

namespace gridolo {
namespace {

// Read as the pages read them, each as soon as it may be, the boards made on the worker
// are those made one by one from the same seed: none read half made, none out of order.
TEST(SchedeInArrivo, OgniSchedaLettaEQuellaDelSeme) {
    for (const Livello& livello : livelli()) {
        SCOPED_TRACE(livello.chiave);
        FonteSeminata perAttese(57);
        const std::vector<Scheda> attese = preparaSchede(500, perAttese, livello);

        FonteSeminata fonte(57);
        std::vector<Scheda> schede(attese.size());
        const SchedeInArrivo arrivo(schede, fonte, livello);
        for (std::size_t i = 0; i < schede.size(); ++i) {
            arrivo.attendi(i);
            for (int k = 0; k < celleNumero; ++k) {
                ASSERT_EQ(numeroDellaCella(schede[i].schema, k),
                          numeroDellaCella(attese[i].schema, k))
                    << "board " << i << ", cell " << k;
            }
            for (int j = 0; j < celleSegno; ++j) {
                ASSERT_EQ(segnoDellaCella(schede[i].schema, j),
                          segnoDellaCella(attese[i].schema, j))
                    << "board " << i << ", sign " << j;
            }
            ASSERT_EQ(schede[i].nascosti.numNascosto, attese[i].nascosti.numNascosto);
            ASSERT_EQ(schede[i].nascosti.opNascosto, attese[i].nascosti.opNascosto);
            ASSERT_EQ(schede[i].nascosti.copreSegno, attese[i].nascosti.copreSegno);
        }
        arrivo.attendiTutte();
    }
}

} // namespace
} // namespace gridolo
