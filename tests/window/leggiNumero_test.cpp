// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/LetturaNumero.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace gridolo {
namespace {

struct Caso {
    QLocale::Language lingua;
    const char* testo;
    std::optional<Numero> atteso;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Caso's namespace; a
// failed row then shows its locale and text.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << QLocale::languageToCode(c.lingua).toStdString() << " \"" << c.testo << '"';
}

class LeggiNumero : public ::testing::TestWithParam<Caso> {};

TEST_P(LeggiNumero, ReadsInLocaleAndRoundsHalfToEven) {
    const Caso c = GetParam();
    const QLocale locale = c.lingua == QLocale::C ? QLocale::c() : QLocale(c.lingua);
    EXPECT_EQ(leggiNumero(QString::fromUtf8(c.testo), locale), c.atteso);
}

constexpr auto it = QLocale::Italian;
constexpr auto c = QLocale::C;
const auto nessuno = std::nullopt;

// Halves go to the even neighbour: 7,5 gives 8 but 6,5 gives 6. The limits apply to the rounded
// value, so 32767,5 becomes 32768 and is refused, while -32768,5 becomes -32768 and passes. In
// Italian the dot groups thousands, so 7.5 is no number there.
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

// What Qt's own reader makes of a text, rounded as the game rounds it.
std::optional<Numero> secondoQt(const QString& testo, const QLocale& locale) {
    bool numero = false;
    const double valore = locale.toDouble(testo, &numero);
    if (!numero || !std::isfinite(valore) || std::nearbyint(valore) < -32768 ||
        std::nearbyint(valore) > 32767) {
        return std::nullopt;
    }
    return static_cast<Numero>(std::nearbyint(valore));
}

// The page reads with the plain reader and the Italian symbols, the desktop with the
// symbols of its locale: both must read every text as Qt does.
const QStringList testiDiConfronto{"7,5",
                                   "7.5",
                                   " 7 ",
                                   "1.234",
                                   "+3",
                                   "-2",
                                   "1e2",
                                   "7,",
                                   ",5",
                                   "1,5e1",
                                   "inf",
                                   "nan",
                                   "",
                                   "abc",
                                   "\u22122",
                                   "1.234.567",
                                   "1234.567",
                                   "1.23",
                                   "1.234,5",
                                   "1.234e2",
                                   "1.e1",
                                   "1,e1",
                                   "1e",
                                   "1e+",
                                   "--1",
                                   "- 1",
                                   "1 000",
                                   "1\u00a0000",
                                   "1,234",
                                   "12.345,67",
                                   "1e-400",
                                   "1e-310",
                                   "0,50000000000000000001",
                                   "32767,5",
                                   "\u0661\u0662",
                                   "\t7\n",
                                   "1E5",
                                   "+nan",
                                   "12a",
                                   ".",
                                   ",",
                                   "1\u2019234",
                                   "12'345"};

struct Luogo {
    const char* nome;
    QLocale locale;
};

class LettoreSemplice : public ::testing::TestWithParam<Luogo> {};

TEST_P(LettoreSemplice, LeggeComeQt) {
    const QLocale& locale = GetParam().locale;
    const Separatori separatori = separatoriDi(locale);
    for (const QString& testo : testiDiConfronto) {
        // toStdString() encodes as UTF-8, so symbols such as U+2212 or the no-break space reach
        // the reader as several bytes. The text 0,50000000000000000001 becomes the double 0.5 and
        // must give 0; rounding its digits directly would give 1.
        EXPECT_EQ(leggiNumero(testo.toStdString(), separatori), secondoQt(testo, locale))
            << '"' << testo.toStdString() << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Luoghi, LettoreSemplice,
    ::testing::Values(Luogo{"italiano", QLocale(QLocale::Italian)}, Luogo{"c", QLocale::c()},
                      Luogo{"spagnolo", QLocale(QLocale::Spanish)},
                      Luogo{"francese", QLocale(QLocale::French)},
                      Luogo{"hindi", QLocale(QLocale::Hindi, QLocale::India)},
                      Luogo{"arabo", QLocale(QLocale::Arabic, QLocale::Egypt)},
                      Luogo{"svizzero", QLocale(QLocale::German, QLocale::Switzerland)}),
    [](const auto& info) { return std::string(info.param.nome); });

// Every short text over the symbols a child may type, with the page's fixed symbols.
TEST(LettoreSemplice, ItalianoFissoComeQtSuOgniTestoBreve) {
    const QLocale italiano(QLocale::Italian);
    const QStringList simboli{"0", "1", "5", ",", ".", "e", "E", "+",
                              "-", " ", "n", "a", "i", "f", "x"};
    // The empty text is only the seed here and is not compared itself.
    std::vector<QString> testi{QString()};
    // Each pass lengthens every text of the pass before by each of the 15 symbols, which makes 15
    // + 225 + 3375 + 50625 = 54240 comparisons.
    for (int lunghezza = 1; lunghezza <= 4; ++lunghezza) {
        // A separate list, since growing testi inside the loop over it would invalidate the loop's
        // iterators.
        std::vector<QString> piuLunghi;
        for (const QString& t : testi) {
            for (const QString& s : simboli) {
                piuLunghi.push_back(t + s);
                const QString& nuovo = piuLunghi.back();
                // The assertion ends the test at the first difference, and as the lengths grow,
                // that text is among the shortest that fail.
                ASSERT_EQ(leggiNumero(nuovo.toStdString(), separatoriItaliani()),
                          secondoQt(nuovo, italiano))
                    << '"' << nuovo.toStdString() << '"';
            }
        }
        testi = std::move(piuLunghi);
    }
}

} // namespace
} // namespace gridolo
