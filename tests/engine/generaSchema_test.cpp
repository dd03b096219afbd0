// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Schema.h"
#include "tests/support/FonteScriptata.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace gridolo {
namespace {

using test::FonteScriptata;
using test::per;

using Griglia = std::array<std::array<int, 3>, 3>;
// Drives generaSchema with scripted draws, whose boards can be worked out by hand, and then with a
// clock-seeded source, whose boards are checked against the rules of the grid. A Tentativo
// describes one attempt; aggiungi turns it into ten draws, and several attempts queued in one
// script show what happens after a failure. The expected grids are written row by row, with the
// results in the third column and third row.
constexpr const char* piu = "+";
constexpr const char* meno = "-";

// The operators alternate between rows and columns, so {2, 2, 1, 2, 1, 1} subtracts in row 1 and
// in columns 1 and 2. The centre's first candidate is inizioCentro plus one.
struct Tentativo {
    std::array<Numero, 6> operatori; // opRiga(1), opColonna(1), opRiga(2), ... in draw order
    int n11, n12, n21, inizioCentro;
};

// The order and the ranges must match the generator's own draws, or a scripted value would land on
// another cell or come out as another number.
void aggiungi(std::vector<double>& estrazioni, const Tentativo& t) {
    for (Numero op : t.operatori) {
        estrazioni.push_back(per(op, 1, 2));
    }
    estrazioni.push_back(per(t.n11, 2, 21));
    estrazioni.push_back(per(t.n12, 1, 25));
    estrazioni.push_back(per(t.n21, 1, 25));
    estrazioni.push_back(per(t.inizioCentro, 0, 29));
}

// Schema counts rows and columns from 1, the array from 0.
Griglia numeriDi(const Schema& s) {
    Griglia g{};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            g[r - 1][c - 1] = s.numeri(r, c);
    return g;
}

// Subtractions, and a scan that needs four candidates from its starting point.
const Tentativo conSottrazioni{{2, 2, 1, 2, 1, 1}, 6, 5, 1, 0};
// With centre c, row 3 gives 5 + (5 - c) and column 3 gives 1 + (1 + c). They agree at c = 4,
// where both make 6.
const Griglia schemaConSottrazioni{{{6, 5, 1}, {1, 4, 5}, {5, 1, 6}}};

const Tentativo tuttePiu{{1, 1, 1, 1, 1, 1}, 5, 3, 4, 6};
// With additions alone both totals sum the same four numbers, so the first candidate, 7, already
// fits: 9 + 10 = 8 + 11 = 19.
const Griglia schemaTuttePiu{{{5, 3, 8}, {4, 7, 11}, {9, 10, 19}}};

TEST(GeneraSchema, FirstAttemptThatSucceedsGivesItsBoardFromTenDraws) {
    std::vector<double> estrazioni;
    aggiungi(estrazioni, conSottrazioni);
    FonteScriptata fonte(estrazioni);
    Schema s;
    generaSchema(s, fonte);

    EXPECT_EQ(fonte.usate(), 10u);
    EXPECT_EQ(fonte.rimescolamenti(), 1);
    EXPECT_EQ(numeriDi(s), schemaConSottrazioni);
    const std::array<const char*, 3> righe{meno, piu, piu}, colonne{meno, meno, piu};
    for (int i = 1; i <= 3; ++i) {
        // The second index of segni picks the row's sign (1) or the column's (2).
        EXPECT_EQ(s.segni(i, 1), righe[i - 1]) << "row " << i;
        EXPECT_EQ(s.segni(i, 2), colonne[i - 1]) << "column " << i;
    }
    // Both totals belong to the bottom right cell, reached along row 3 and down column 3.
    EXPECT_EQ(s.totColonna, 6);
    EXPECT_EQ(s.totRiga, 6);
    EXPECT_TRUE(s.uguale);
}

struct PrimoFallito {
    const char* nome;
    Tentativo primo;
};

class FailedFirstAttempt : public ::testing::TestWithParam<PrimoFallito> {};

TEST_P(FailedFirstAttempt, IsThrownAwayAndSecondAttemptGivesTheBoard) {
    std::vector<double> estrazioni;
    aggiungi(estrazioni, GetParam().primo);
    aggiungi(estrazioni, tuttePiu);
    FonteScriptata fonte(estrazioni);
    Schema s;
    generaSchema(s, fonte);

    // A failed attempt still uses up its ten draws, even when it fails before the scan; otherwise
    // the second attempt would be read from the wrong place in the script.
    EXPECT_EQ(fonte.usate(), 20u);
    EXPECT_EQ(fonte.rimescolamenti(), 1) << "reseeded once per call, never per attempt";
    EXPECT_EQ(numeriDi(s), schemaTuttePiu);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.segni(i, 1), piu);
        EXPECT_EQ(s.segni(i, 2), piu);
    }
}

// In the second case row 3 gives 4 + c and column 3 gives 2 - c, which no positive centre c makes
// equal.
INSTANTIATE_TEST_SUITE_P(
    Casi, FailedFirstAttempt,
    ::testing::Values(
        // 5 - 5 leaves the range before the scan; the all-plus rest would agree at once.
        PrimoFallito{"RowOneResultOutOfRange", {{2, 1, 1, 1, 1, 1}, 5, 5, 4, 6}},
        // Column 3 subtracts: the totals never agree before row 2 leaves the range.
        PrimoFallito{"ScanNeverAgrees", {{1, 1, 1, 1, 1, 2}, 2, 1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(GeneraSchema, ManyClockSeededBoardsAreConsistentAndInRange) {
    FonteOrologio fonte;
    Schema s;
    constexpr int schemi = 20000;
    int tuttePiu = 0;
    for (int n = 0; n < schemi; ++n) {
        // The same Schema is filled again each time, so anything left over from the previous board
        // would show up in the checks below.
        generaSchema(s, fonte);
        bool soloPiu = true;
        for (int i = 1; i <= 3; ++i) {
            // Works the result out again without calcola, so that a mistake there cannot confirm
            // itself.
            const auto op = [](Numero a, Numero b, Numero codice) {
                return codice == Addizione ? a + b : a - b;
            };
            ASSERT_EQ(s.numeri(i, 3), op(s.numeri(i, 1), s.numeri(i, 2), s.opRiga(i)));
            ASSERT_EQ(s.numeri(3, i), op(s.numeri(1, i), s.numeri(2, i), s.opColonna(i)));
            ASSERT_EQ(s.segni(i, 1), s.opRiga(i) == Addizione ? piu : meno);
            ASSERT_EQ(s.segni(i, 2), s.opColonna(i) == Addizione ? piu : meno);
            soloPiu = soloPiu && s.opRiga(i) == Addizione && s.opColonna(i) == Addizione;
            for (int c = 1; c <= 3; ++c) {
                ASSERT_GE(s.numeri(i, c), 1);
                ASSERT_LE(s.numeri(i, c), 99);
            }
        }
        ASSERT_GE(s.numeri(1, 1), 2);
        ASSERT_LE(s.numeri(1, 1), 21);
        ASSERT_LE(s.numeri(1, 2), 25);
        ASSERT_LE(s.numeri(2, 1), 25);
        ASSERT_LE(s.numeri(2, 2), 30);
        // Counts the boards with six additions: about 9500 of the 20000 are expected, and 8900 to
        // 10100 accepted.
        tuttePiu += soloPiu;
    }
    // Over every possible draw 47.5% of the boards are all additions; the band is about
    // eight standard deviations wide, so only a biased source or generator leaves it.
    EXPECT_NEAR(static_cast<double>(tuttePiu) / schemi, 0.475, 0.03);
}

// The two reseeds follow each other at once, so a seed taken from too coarse a clock would repeat
// the first draw.
TEST(GeneraSchema, ClockSeededSourceDiffersBetweenQuickReseeds) {
    FonteOrologio fonte;
    fonte.rimescola();
    const double prima = fonte.estrai();
    fonte.rimescola();
    EXPECT_NE(fonte.estrai(), prima);
}

} // namespace
} // namespace gridolo
