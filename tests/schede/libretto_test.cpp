// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FonteSeminata.h"
#include "foglio/Schede.h"
#include "tests/print/MisurePagina.h"
#include "tests/schede/ProgrammaSchede.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace gridolo::test {
namespace {

// An A4 page in points, cut in the four places of its boards.
constexpr int larghezzaPagina = 595, altezzaPagina = 842;

// Anything but "×" and "+" is taken as a minus, which holds because leggiSchema and leggiSoluzioni
// let through only the three signs. The order of the operands counts: left minus right in a row,
// upper minus lower in a column.
int applica(int x, int y, const QString& segno) {
    if (segno == u"×") {
        return x * y;
    }
    return segno == u"+" ? x + y : x - y;
}

// Filled in with the answer key, the board must hold as the game's boards at its level do.
void controllaRisolto(SchemaLetto s, const Soluzione& soluzione,
                      const Livello& livello = livelloPredefinito()) {
    // The board comes in by value, so its blanks can be filled here while the caller's copy keeps
    // them. A failed ASSERT leaves only this function: the calling test goes on to its next
    // checks.
    const auto vuota = [](const auto& cella) { return !cella.has_value(); };
    // Exactly one blank must be there before find_if below is dereferenced; with none it would
    // give the end of the array.
    ASSERT_EQ(std::ranges::count_if(s.numeri, vuota), 1) << "Schema " << s.numero;
    ASSERT_EQ(std::ranges::count_if(s.segni, vuota), livello.copreSegno ? 1 : 0)
        << "Schema " << s.numero;
    // The key must give a sign just when the level covers one; an empty sign put in the blank
    // would be worked out as a minus.
    ASSERT_EQ(soluzione.segno.isEmpty(), !livello.copreSegno) << "Schema " << s.numero;
    const auto vuotoNumero = std::ranges::find_if(s.numeri, vuota);
    *vuotoNumero = soluzione.numero;
    if (livello.copreSegno) {
        *std::ranges::find_if(s.segni, vuota) = soluzione.segno;
    }
    // One turn checks a row and a column. With i = 1 the row is cells 3, 4 and 5 with sign 1, and
    // the column is cells 1, 4 and 7 with sign 4; the last cell of each is the result.
    for (int i = 0; i < 3; ++i) {
        const auto n = [&s](int k) { return *s.numeri[k]; };
        EXPECT_EQ(n(3 * i + 2), applica(n(3 * i), n(3 * i + 1), *s.segni[i]))
            << "Schema " << s.numero << ", row " << i + 1;
        EXPECT_EQ(n(6 + i), applica(n(i), n(3 + i), *s.segni[3 + i]))
            << "Schema " << s.numero << ", column " << i + 1;
    }
    // Results are bound by the level's range as much as operands are, and so is the number taken
    // from the key.
    for (const auto& n : s.numeri) {
        EXPECT_GE(*n, 1);
        EXPECT_LE(*n, livello.massimo);
    }
}

// Each test has its own temporary folder, where the program is run and its PDFs are read back; it
// goes away with the fixture.
class Libretto : public ::testing::Test {
protected:
    QString percorso(const QString& nome) const { return cartella.filePath(nome); }

    // Every board of the booklet's board pages, read back from its place on its page.
    std::vector<SchemaLetto> schemi(const QString& pdf, int pagineSchemi) const {
        std::vector<SchemaLetto> letti;
        for (int pagina = 1; pagina <= pagineSchemi; ++pagina) {
            // Places run left to right, then down: place 1 starts at x = 297, y = 0, place 2 at x
            // = 0, y = 421. Boards therefore come back in the order of their numbers.
            for (int posto = 0; posto < 4; ++posto) {
                const auto letto = leggiSchema(testoRitaglio(
                    pdf, pagina, (posto % 2) * larghezzaPagina / 2, (posto / 2) * altezzaPagina / 2,
                    larghezzaPagina / 2, altezzaPagina / 2));
                // A place that cannot be read as a board is left out rather than reported, so
                // callers must check how many came back.
                if (letto) {
                    letti.push_back(*letto);
                }
            }
        }
        return letti;
    }

    QTemporaryDir cartella;
};

// Twelve boards at four a page fill pages 0 to 2 of the list, and the answer key starts at index
// 3; the page checks and both readers below count on that split.
TEST_F(Libretto, DodiciSchemiConSemeFissoSiRisolvonoConLeLoroSoluzioni) {
    const Esito esito =
        esegui({"--schede", "12", "--seme", "2026", "-o", "dodici.pdf"}, cartella.path());
    ASSERT_EQ(esito.stato, 0) << esito.errori.toStdString();
    EXPECT_TRUE(esito.errori.isEmpty()) << esito.errori.toStdString();
    EXPECT_TRUE(esito.uscita.contains(QStringLiteral("Seme: 2026"))) << esito.uscita.toStdString();

    const QString pdf = percorso("dodici.pdf");
    const QStringList pagine = testoPagine(pdf);
    ASSERT_GT(pagine.size(), 3);
    for (int p = 0; p < pagine.size(); ++p) {
        EXPECT_TRUE(pagine[p].contains(
            QStringLiteral("Pagina %1 di %2 · seme 2026").arg(p + 1).arg(pagine.size())))
            << "page " << p + 1;
        const bool soluzioni = pagine[p].trimmed().startsWith(QStringLiteral("Soluzioni"));
        EXPECT_EQ(soluzioni, p >= 3) << "page " << p + 1;
        if (!soluzioni) {
            // Without the multiline option "^" matches only at the start of the page, so the name
            // line must come before any other text.
            EXPECT_TRUE(
                pagine[p].contains(QRegularExpression(QStringLiteral("^\\s*Nome: _+\\s+Data: _+"))))
                << "page " << p + 1;
        }
    }

    // The key's pages are joined first, so it reads as one list however many pages it takes.
    const std::vector<Soluzione> soluzioni = leggiSoluzioni(pagine.mid(3).join(u'\n'));
    const std::vector<SchemaLetto> letti = schemi(pdf, 3);
    ASSERT_EQ(soluzioni.size(), 12u);
    ASSERT_EQ(letti.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("Schema " + std::to_string(i + 1));
        ASSERT_EQ(soluzioni[i].schema, i + 1);
        ASSERT_EQ(letti[i].numero, i + 1); // in reading order, four to a page
        controllaRisolto(letti[i], soluzioni[i]);
    }
    // Each board is a fresh one, not the first again.
    std::set<std::pair<decltype(SchemaLetto::numeri), decltype(SchemaLetto::segni)>> diversi;
    // The board's number stays out of the comparison: it differs on each board and would hide a
    // repeat. Blanks take part, so equal boards with different cells hidden count as different.
    for (const SchemaLetto& s : letti) {
        diversi.emplace(s.numeri, s.segni);
    }
    EXPECT_EQ(diversi.size(), letti.size()) << "boards repeat within the booklet";
}

class LibrettoDelLivello : public Libretto, public ::testing::WithParamInterface<const Livello*> {};

// gridolo-schede --livello KEY: every page names the level, and the boards, their blanks
// and the answer key are the engine's for that seed and level, and hold at that level.
TEST_P(LibrettoDelLivello, OgniPaginaLoDiceEGliSchemiSonoQuelliDelLivello) {
    const Livello& l = *GetParam();
    const Esito esito =
        esegui({"--livello", l.chiave, "--schede", "8", "--seme", "31", "-o", "livello.pdf"},
               cartella.path());
    ASSERT_EQ(esito.stato, 0) << esito.errori.toStdString();
    const QStringList pagine = testoPagine(percorso("livello.pdf"));
    // Eight boards take two pages and their key one, which is why the key is read from index 2 and
    // the boards from the first two pages.
    ASSERT_EQ(pagine.size(), 3);
    for (int p = 0; p < pagine.size(); ++p) {
        EXPECT_TRUE(pagine[p].contains(QStringLiteral("Livello ") + QString::fromUtf8(l.voce)))
            << "page " << p + 1;
    }
    const std::vector<Soluzione> soluzioni = leggiSoluzioni(pagine[2]);
    const std::vector<SchemaLetto> letti = schemi(percorso("livello.pdf"), 2);
    ASSERT_EQ(soluzioni.size(), 8u);
    ASSERT_EQ(letti.size(), 8u);
    // The seed given to the program above, so preparaSchede draws here, in the same order, the
    // boards the booklet should hold.
    FonteSeminata fonte(31);
    const std::vector<Scheda> attese = preparaSchede(8, fonte, l);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE("Schema " + std::to_string(i + 1));
        controllaRisolto(letti[i], soluzioni[i], l);
        // The hidden number can't be read from the page, so the key's answer is checked against
        // the engine's cell; the loop below checks the visible ones.
        EXPECT_EQ(soluzioni[i].numero,
                  numeroDellaCella(attese[i].schema, attese[i].nascosti.numNascosto));
        for (int k = 0; k < celleNumero; ++k) {
            if (letti[i].numeri[static_cast<std::size_t>(k)]) {
                EXPECT_EQ(*letti[i].numeri[static_cast<std::size_t>(k)],
                          numeroDellaCella(attese[i].schema, k))
                    << "cell " << k;
            }
        }
    }
}

// The level's key becomes part of the test's name, so it must be unique and made of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Livelli, LibrettoDelLivello,
                         ::testing::Values(&livelli()[0], &livelli()[1], &livelli()[2],
                                           &livelli()[3], &livelli()[4]),
                         [](const auto& info) { return std::string(info.param->chiave); });

TEST_F(Libretto, IlSemeStampatoRifaLoStessoLibrettoESenzaSemeEsconoAltriSchemi) {
    // An EXPECT, because an ASSERT can't be used in a lambda that returns a value. With no seed in
    // the output the result is an empty string, which the callers check for.
    const auto senzaSeme = [this](const QString& nome) {
        const Esito esito = esegui({"-o", nome}, cartella.path());
        EXPECT_EQ(esito.stato, 0) << esito.errori.toStdString();
        return QRegularExpression(QStringLiteral("Seme: (\\d+)")).match(esito.uscita).captured(1);
    };
    const QString seme = senzaSeme("primo.pdf");
    ASSERT_FALSE(seme.isEmpty());
    // A name of its own, since the program refuses a file that already exists and primo.pdf is
    // still needed for the comparison.
    ASSERT_EQ(esegui({"--seme", seme, "-o", "ancora.pdf"}, cartella.path()).stato, 0);
    const QStringList primo = testoPagine(percorso("primo.pdf"));
    EXPECT_TRUE(primo.first().contains(QStringLiteral("seme ") + seme));
    EXPECT_EQ(testoPagine(percorso("ancora.pdf")), primo);

    ASSERT_FALSE(senzaSeme("secondo.pdf").isEmpty());
    // Board numbers are dropped: they run alike in both booklets and say nothing about whether the
    // draws differ.
    const auto soluzioni = [this](const QString& nome) {
        std::vector<std::pair<int, QString>> s;
        for (const Soluzione& v : leggiSoluzioni(testoPagine(percorso(nome)).join(u'\n'))) {
            s.emplace_back(v.numero, v.segno);
        }
        return s;
    };
    const auto schemiDi = [this](const QString& nome) {
        std::vector<std::array<std::optional<int>, 9>> numeri;
        for (const SchemaLetto& s : schemi(percorso(nome), 2)) {
            numeri.push_back(s.numeri);
        }
        return numeri;
    };
    // Eight is the default number of boards, on two pages. The count shows that the first booklet
    // was read in full before it is compared with the second.
    EXPECT_EQ(schemiDi("primo.pdf").size(), 8u);
    EXPECT_NE(schemiDi("primo.pdf"), schemiDi("secondo.pdf"));
    EXPECT_NE(soluzioni("primo.pdf"), soluzioni("secondo.pdf"));
}

TEST_F(Libretto, LeOpzioniDecidonoPagineECarta) {
    struct Caso {
        QStringList opzioni;
        // Four boards to a page, plus the key unless it is left out: 8 boards give 2 + 1 = 3
        // pages, 1 board gives 1 + 1 = 2, and 1000 without a key give 250.
        int pagine;
        const char* formato;
        const char* detto; // what standard output says was written
    };
    // The last two are the ends of the ranges: one board and a thousand, the largest seed.
    for (const Caso& caso : {Caso{{"--senza-soluzioni"}, 2, "A4", "8 schede in"},
                             Caso{{"--formato", "Letter"}, 3, "letter", "8 schede in"},
                             Caso{{"--schede", "1"}, 2, "A4", "\n1 scheda in"},
                             Caso{{"--schede", "1000", "--senza-soluzioni", "--seme",
                                   "18446744073709551615"},
                                  250, "A4", "1000 schede in"}}) {
        SCOPED_TRACE(caso.opzioni.join(u' ').toStdString());
        // Each case writes l.pdf in the same folder, so from the second one on the run would fail
        // without --sovrascrivi.
        const Esito esito = esegui(
            QStringList{"--seme", "5", "-o", "l.pdf", "--sovrascrivi"} + caso.opzioni, cartella.path());
        ASSERT_EQ(esito.stato, 0);
        // The line break in front of "1 scheda in" keeps it from matching the end of a larger
        // number.
        EXPECT_TRUE(esito.uscita.contains(QLatin1String(caso.detto))) << esito.uscita.toStdString();
        const QStringList pagine = testoPagine(percorso("l.pdf"));
        EXPECT_EQ(pagine.size(), caso.pagine);
        // Checked both ways: no page of solutions when the option is given, at least one when it
        // is not.
        EXPECT_EQ(pagine.filter(QStringLiteral("Soluzioni")).isEmpty(),
                  caso.opzioni.contains(QStringLiteral("--senza-soluzioni")));
        EXPECT_TRUE(infoDelPdf(percorso("l.pdf"))
                        .contains(QLatin1String(caso.formato), Qt::CaseInsensitive));
    }
}

} // namespace
} // namespace gridolo::test
