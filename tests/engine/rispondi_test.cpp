// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Risposta.h"
#include "tests/support/FonteScriptata.h"

#include <gtest/gtest.h>
#include <optional>

namespace gridolo::test {
namespace {

// Checks how rispondi judges a typed number and sign against hidden cells holding 37 and "-", and
// how it moves the score. The table rows share one parameterised body with a single scripted draw,
// and a separate test covers a call without a number.
struct CasoRisposta {
    const char* nome;
    std::optional<Numero> numero;
    const char* segno;
    Numero punteggio;
    bool giusto;
    Numero dopo;
};

class Rispondi : public ::testing::TestWithParam<CasoRisposta> {};

// The hidden cells are 37 and "-"; the cue variant comes from one draw.
TEST_P(Rispondi, GiudicaEMuoveIlPunteggio) {
    const CasoRisposta& c = GetParam();
    FonteScriptata fonte({per(4, 1, 5)});
    const std::optional<Esito> esito = rispondi(c.numero, c.segno, 37, "-", c.punteggio, fonte);
    // Ends the row when no result comes back, because the lines below dereference it.
    ASSERT_TRUE(esito);
    EXPECT_EQ(esito->giusto, c.giusto);
    EXPECT_EQ(esito->variante, 4);
    EXPECT_EQ(esito->punteggio, c.dopo);
}

// Both cells must match exactly, so " -" is wrong for its extra space. A wrong answer takes one
// point (2 becomes 1), and the score stops at 32767 and -32768 instead of wrapping.
INSTANTIATE_TEST_SUITE_P(Casi, Rispondi,
                         ::testing::Values(CasoRisposta{"giusta", 37, "-", 0, true, 1},
                                           CasoRisposta{"numeroSbagliato", 36, "-", 0, false, -1},
                                           CasoRisposta{"segnoSbagliato", 37, "+", 2, false, 1},
                                           CasoRisposta{"segnoConSpazio", 37, " -", 0, false, -1},
                                           CasoRisposta{"segnoVuoto", 37, "", -1, false, -2},
                                           CasoRisposta{"fermoInAlto", 37, "-", 32767, true, 32767},
                                           CasoRisposta{"fermoInBasso", 0, "-", -32768, false,
                                                        -32768}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Rispondi, SenzaNumeroNienteCambia) {
    FonteScriptata fonte({});
    // The sign is right, but without a number there is no result and no draw is used.
    EXPECT_FALSE(rispondi(std::nullopt, "-", 37, "-", 5, fonte));
    EXPECT_EQ(fonte.usate(), 0u);
}

} // namespace
} // namespace gridolo::test
