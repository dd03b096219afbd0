// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules the command and the web page's form both read their fields by, at their edges.
#include "foglio/RegoleOpzioni.h"

#include <gtest/gtest.h>
#include <limits>

namespace gridolo {
namespace {

// Checks the readers for seed, sheet count and paper format at the edges of what they accept. Each
// gives a value for valid text and nullopt for the rest, and the paper rule also has its message
// checked word for word.
constexpr auto massimo = std::numeric_limits<std::uint64_t>::max();

// Leading zeros are harmless however many there are, so length alone does not decide overflow: the
// largest value passes with padding, while one more is refused. Signs, spaces, exponents and
// non-ASCII digits are refused too.
TEST(Regole, SemeDa0A2Alla64Meno1InCifreSemplici) {
    const struct {
        const char* testo;
        std::optional<std::uint64_t> seme;
    } casi[] = {
        {"0", 0},
        {"007", 7},
        {"18446744073709551615", massimo},
        {"000000000000000000000018446744073709551615", massimo},
        {"18446744073709551616", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-0", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"1.0", std::nullopt},
        {"\xd9\xa3", std::nullopt}, // an Arabic-Indic three
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(leggiSeme(caso.testo), caso.seme) << '"' << caso.testo << '"';
    }
}

// 4294967297 is 2^32 + 1 and 18446744073709551617 is 2^64 + 1. Cut to 32 or 64 bits, both would
// become a valid 1, so the range must be judged on the whole number.
TEST(Regole, SchedeDa1A1000) {
    const struct {
        const char* testo;
        std::optional<int> schede;
    } casi[] = {
        {"1", 1},
        {"1000", 1000},
        {"0", std::nullopt},
        {"1001", std::nullopt},
        {"4294967297", std::nullopt},
        {"18446744073709551617", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(leggiSchede(caso.testo), caso.schede) << '"' << caso.testo << '"';
    }
}

TEST(Regole, CartaA4OLetterInOgniMaiuscola) {
    EXPECT_EQ(leggiFormato("a4"), Formato::A4);
    EXPECT_EQ(leggiFormato("LETTER"), Formato::Letter);
    // Near misses: a trailing space, a mere beginning of a name and a name with an extra letter
    // are all refused.
    for (const char* sbagliata : {"", "A4 ", "A", "Letters", "A3"}) {
        EXPECT_EQ(leggiFormato(sbagliata), std::nullopt) << '"' << sbagliata << '"';
    }
    EXPECT_EQ(regolaFormato("A3"), "vuole A4 o Letter, non \"A3\"");
}

} // namespace
} // namespace gridolo
