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

struct Giocata {
    Schema schema;
    Nascosti nascosti;
};

// Turns as the game makes them: every board reseeds the source first.
std::vector<Giocata> turni(std::uint64_t seme, int quanti) {
    FonteSeminata fonte(seme);
    std::vector<Giocata> giocate(quanti);
    for (Giocata& g : giocate) {
        generaSchema(g.schema, fonte);
        g.nascosti = pescaNascosti(fonte);
    }
    return giocate;
}

bool uguali(const std::vector<Giocata>& a, const std::vector<Giocata>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.schema.numeri == y.schema.numeri && x.schema.segni == y.schema.segni &&
               x.nascosti.numNascosto == y.nascosti.numNascosto &&
               x.nascosti.opNascosto == y.nascosti.opNascosto;
    });
}

TEST(FonteSeminata, LoStessoSemeRidaGliStessiTurniMalgradoIRimescolamenti) {
    EXPECT_TRUE(uguali(turni(42, 20), turni(42, 20)));
}

TEST(FonteSeminata, SemiDiversiDannoTurniDiversi) {
    EXPECT_FALSE(uguali(turni(42, 20), turni(43, 20)));
    EXPECT_FALSE(uguali(turni(0, 20), turni(1, 20)));
}

} // namespace
} // namespace gridolo
