// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/LetturaNumero.h"

#include <gtest/gtest.h>
#include <optional>

namespace gridolo {
namespace {

// Table-driven check of leggiNumero, in which a row pairs a locale and a UTF-8 text with the
// number expected, or with nullopt where the text must be refused. The suite at the end turns the
// rows into separate tests, and the test body compares the whole optional at once. PrintTo names a
// failing row by its language code and quoted text.
struct Caso {
    QLocale::Language lingua;
    const char* testo;
    std::optional<Numero> atteso;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << QLocale::languageToCode(c.lingua).toStdString() << " \"" << c.testo << '"';
}

class LeggiNumero : public ::testing::TestWithParam<Caso> {};

// On a tie the even neighbour wins: 7,5 gives 8, but 6,5 gives 6, which rounding half up would
// turn into 7.
TEST_P(LeggiNumero, ReadsInLocaleAndRoundsHalfToEven) {
    const Caso c = GetParam();
    const QLocale locale = c.lingua == QLocale::C ? QLocale::c() : QLocale(c.lingua);
    EXPECT_EQ(leggiNumero(QString::fromUtf8(c.testo), locale), c.atteso);
}

constexpr auto it = QLocale::Italian;
constexpr auto c = QLocale::C;
const auto nessuno = std::nullopt;

// The range is judged on the rounded value: 32767,5 ties to the even 32768 and is refused, while
// -32768,5 ties to -32768 and is kept.
INSTANTIATE_TEST_SUITE_P(
    Casi, LeggiNumero,
    ::testing::Values(
        // Plain answers and the locale's decimal separator.
        Caso{it, "12", 12}, Caso{it, " 7 ", 7}, Caso{it, "+3", 3}, Caso{it, "-2", -2},
        Caso{it, "7,5", 8}, Caso{it, "6,5", 6}, Caso{it, "12,5", 12}, Caso{it, "-0,5", 0},
        Caso{it, "8,49", 8}, Caso{it, "1e2", 100}, Caso{c, "7.5", 8}, Caso{c, "6.5", 6},
        Caso{c, "12.5", 12}, Caso{it, "7.5", nessuno},
        // Not a number.
        Caso{it, "", nessuno}, Caso{it, "   ", nessuno}, Caso{it, "abc", nessuno},
        Caso{it, "12a", nessuno}, Caso{it, "inf", nessuno}, Caso{it, "nan", nessuno},
        Caso{c, "-inf", nessuno},
        // The 16-bit limits, before and after rounding.
        Caso{it, "32767", 32767}, Caso{it, "-32768", -32768}, Caso{it, "32768", nessuno},
        Caso{it, "-32769", nessuno}, Caso{it, "32767,4", 32767}, Caso{it, "32767,5", nessuno},
        Caso{it, "-32768,5", -32768}, Caso{it, "1e300", nessuno}));

} // namespace
} // namespace gridolo
