// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FonteSeminata.h"
#include "engine/Schema.h"
#include "engine/Turno.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace gridolo {
namespace {

// Makes series of turns from a seeded source and compares them whole, to check that a seed repeats
// its series, that turns within a series differ, and that other seeds give other series. A turn is
// a board and the cells hidden on it, both drawn from the same source in that order.
struct Giocata {
    Schema schema;
    Nascosti nascosti;
};

// Turns as the game makes them: every board reseeds the source first.
std::vector<Giocata> turni(std::uint64_t seme, int quanti) {
    // One source serves the whole series, so each turn depends on the draws and reseeds before it.
    FonteSeminata fonte(seme);
    std::vector<Giocata> giocate(quanti);
    for (Giocata& g : giocate) {
        generaSchema(g.schema, fonte);
        g.nascosti = pescaNascosti(fonte);
    }
    return giocate;
}

bool stessa(const Giocata& x, const Giocata& y) {
    return x.schema.numeri == y.schema.numeri && x.schema.segni == y.schema.segni &&
           x.nascosti.numNascosto == y.nascosti.numNascosto &&
           x.nascosti.opNascosto == y.nascosti.opNascosto;
}

bool uguali(const std::vector<Giocata>& a, const std::vector<Giocata>& b) {
    // Passing both ends makes series of different lengths unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), stessa);
}

TEST(FonteSeminata, LoStessoSemeRidaGliStessiTurniMalgradoIRimescolamenti) {
    EXPECT_TRUE(uguali(turni(42, 20), turni(42, 20)));
}

TEST(FonteSeminata, OgniTurnoENuovoAncheSeLoSchemaRimescolaLaFonte) {
    const std::vector<Giocata> giocate = turni(42, 20);
    for (std::size_t i = 0; i < giocate.size(); ++i) {
        // Compares each pair once: 190 pairs for 20 turns.
        for (std::size_t j = i + 1; j < giocate.size(); ++j) {
            EXPECT_FALSE(stessa(giocate[i], giocate[j])) << "turns " << i + 1 << " and " << j + 1;
        }
    }
}

TEST(FonteSeminata, SemiDiversiDannoTurniDiversi) {
    // One differing turn is enough to pass.
    EXPECT_FALSE(uguali(turni(42, 20), turni(43, 20)));
    EXPECT_FALSE(uguali(turni(0, 20), turni(1, 20)));
}

} // namespace
} // namespace gridolo
