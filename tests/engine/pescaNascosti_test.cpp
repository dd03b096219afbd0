// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Turno.h"
#include "tests/support/FonteScriptata.h"

#include <gtest/gtest.h>

namespace gridolo::test {
namespace {

struct CasoNascosti {
    const char* nome;
    double primaEstrazione, secondaEstrazione;
    Numero numNascosto, opNascosto;
};

class PescaNascosti : public ::testing::TestWithParam<CasoNascosti> {};

// The number cell comes from the first draw, the sign cell from the second; both ends of
// [0, 1) reach the first and the last cell.
TEST_P(PescaNascosti, NumeroPrimaPoiOperazione) {
    const CasoNascosti& caso = GetParam();
    FonteScriptata fonte({caso.primaEstrazione, caso.secondaEstrazione});
    const Nascosti nascosti = pescaNascosti(fonte);
    EXPECT_EQ(nascosti.numNascosto, caso.numNascosto);
    EXPECT_EQ(nascosti.opNascosto, caso.opNascosto);
    EXPECT_EQ(fonte.usate(), 2u);
    EXPECT_EQ(fonte.rimescolamenti(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Estrazioni, PescaNascosti,
    ::testing::Values(CasoNascosti{"zero", 0.0, 0.0, 0, 0},
                      CasoNascosti{"quasiUno", 0.9999999, 0.9999999, 8, 5},
                      CasoNascosti{"ordine", per(2, 0, 8), per(4, 0, 5), 2, 4},
                      CasoNascosti{"ordineInverso", per(7, 0, 8), per(1, 0, 5), 7, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace gridolo::test
