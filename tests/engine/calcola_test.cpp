// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Schema.h"

#include <gtest/gtest.h>

namespace gridolo {
namespace {

// Runs calcola over a table of operands and operation codes, checking both the number it returns
// and what it does to the board's valido flag. Results from 1 to 99 come back as they are;
// anything else gives 0 and clears the flag.
struct Caso {
    Numero x, y, codice;
    Numero atteso;
    bool restaValido;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.x << (c.codice == Addizione ? " + " : c.codice == Sottrazione ? " - " : " ? ") << c.y;
}

class CalcolaTest : public ::testing::TestWithParam<Caso> {};

TEST_P(CalcolaTest, GivesResultInRangeOrZeroAndClearsValido) {
    const Caso c = GetParam();
    Schema s;
    // Set beforehand because the flag is part of the result: only a true one can show that it was
    // cleared.
    s.valido = true;
    EXPECT_EQ(calcola(s, c.x, c.y, c.codice), c.atteso);
    EXPECT_EQ(s.valido, c.restaValido);
    if (c.atteso == 0) {
        EXPECT_FALSE(s.valido) << "a 0 always comes with a cleared valido";
    }
}

// The rows sit on the edges: 2 + 97 = 99 passes and 2 + 98 = 100 does not. 100 - 1 passes too,
// since the result is what counts, not the operands.
INSTANTIATE_TEST_SUITE_P(
    Casi, CalcolaTest,
    ::testing::Values(Caso{2, 97, Addizione, 99, true}, Caso{2, 98, Addizione, 0, false},
                      Caso{50, 50, Addizione, 0, false}, Caso{1, 0, Addizione, 1, true},
                      Caso{5, 4, Sottrazione, 1, true}, Caso{5, 5, Sottrazione, 0, false},
                      Caso{4, 5, Sottrazione, 0, false}, Caso{100, 1, Sottrazione, 99, true},
                      Caso{100, 100, Addizione, 0, false}, Caso{3, 2, 0, 0, false},
                      Caso{3, 2, 3, 0, false}));

TEST(Calcola, ClearedValidoStaysClearedThroughLaterInRangeCalls) {
    Schema s;
    s.valido = true;
    calcola(s, 5, 5, Sottrazione);
    EXPECT_EQ(calcola(s, 2, 3, Addizione), 5);
    EXPECT_EQ(calcola(s, 9, 3, Sottrazione), 6);
    EXPECT_FALSE(s.valido);
}

} // namespace
} // namespace gridolo
