// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FonteSeminata.h"
#include "engine/Livello.h"
#include "engine/Risposta.h"
#include "engine/SchemaLivello.h"
#include "engine/Turno.h"
#include "tests/support/FonteScriptata.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace gridolo::test {
namespace {

int applica(int x, int y, Numero codice) {
    switch (codice) {
    case Addizione:
        return x + y;
    case Sottrazione:
        return x - y;
    default:
        return x * y;
    }
}

// Row i (riga true) or column i as its two operands, its sign and its result.
struct Equazione {
    int x, y;
    Numero codice;
    int z;
};

Equazione equazione(const Schema& s, int i, bool riga) {
    return riga ? Equazione{s.numeri(i, 1), s.numeri(i, 2), s.opRiga(i), s.numeri(i, 3)}
                : Equazione{s.numeri(1, i), s.numeri(2, i), s.opColonna(i), s.numeri(3, i)};
}

// Sign cell j's equation, in the cell numbering the fronts use.
Equazione equazioneDelSegno(const Schema& s, int j) {
    return j < 3 ? equazione(s, j + 1, true) : equazione(s, j - 2, false);
}

bool ammessa(const Livello& l, Numero codice) {
    return std::find(l.operazioni.begin(), l.operazioni.end(), codice) != l.operazioni.end();
}

std::string nomeLivello(const ::testing::TestParamInfo<const Livello*>& info) {
    return info.param->chiave;
}

const auto ogniLivello =
    ::testing::Values(&livelli()[0], &livelli()[1], &livelli()[2], &livelli()[3], &livelli()[4]);

class OgniLivello : public ::testing::TestWithParam<const Livello*> {};

// Many boards of one seed: each row and column true, every number in the level's range, the
// signs the level allows written as the fronts show them, a product within the times
// tables, and the covered sign the only one of the level's signs that fits its equation.
TEST_P(OgniLivello, SchemiVeriNelRangeConSegnoNascostoDeterminato) {
    const Livello& l = *GetParam();
    FonteSeminata fonte(2026);
    Schema s;
    for (int n = 0; n < 20000; ++n) {
        generaSchema(s, fonte, l);
        for (int i = 1; i <= 3; ++i) {
            for (const bool riga : {true, false}) {
                const Equazione e = equazione(s, i, riga);
                ASSERT_EQ(applica(e.x, e.y, e.codice), e.z) << "board " << n;
                ASSERT_TRUE(ammessa(l, e.codice));
                if (e.codice == Moltiplicazione) {
                    ASSERT_LE(std::min(e.x, e.y), 10) << e.x << " × " << e.y;
                }
                ASSERT_EQ(riga ? s.segni(i, 1) : s.segni(i, 2), simboloOperazione(e.codice));
            }
            for (int c = 1; c <= 3; ++c) {
                ASSERT_GE(s.numeri(i, c), 1);
                ASSERT_LE(s.numeri(i, c), l.massimo);
            }
        }
        const Nascosti nascosti = pescaNascosti(fonte, s, l);
        ASSERT_GE(nascosti.numNascosto, 0);
        ASSERT_LE(nascosti.numNascosto, 8);
        ASSERT_EQ(nascosti.copreSegno, l.copreSegno);
        if (nascosti.copreSegno) {
            const Equazione e = equazioneDelSegno(s, nascosti.opNascosto);
            int veri = 0;
            for (const Numero codice : l.operazioni) {
                veri += applica(e.x, e.y, codice) == e.z;
            }
            ASSERT_EQ(veri, 1) << e.x << " ? " << e.y << " = " << e.z;
        }
    }
}

// The booklet prints a seed for the teacher: the same seed and level give the same boards
// and hidden cells again.
TEST_P(OgniLivello, StessoSemeStessiSchemi) {
    const Livello& l = *GetParam();
    FonteSeminata una(77), altra(77);
    Schema s1, s2;
    for (int n = 0; n < 200; ++n) {
        generaSchema(s1, una, l);
        generaSchema(s2, altra, l);
        ASSERT_EQ(s1.numeri, s2.numeri);
        ASSERT_EQ(s1.segni, s2.segni);
        const Nascosti n1 = pescaNascosti(una, s1, l), n2 = pescaNascosti(altra, s2, l);
        ASSERT_EQ(n1.numNascosto, n2.numNascosto);
        ASSERT_EQ(n1.opNascosto, n2.opNascosto);
    }
}

struct CasoMescolanze {
    const char* chiave;
    int almeno, alPiu; // alPiu: the mixes any numbers close, counted by trying every board
};

// Only the sign mixes that no numbers close are given up: given twenty rounds of attempts,
// (nearly) all sixteen of "+" and "-" that close, of 64, and nearly all 389 of 729 at the
// fifth class come out; the missing few close once in thousands of attempts. What closes
// holds.
TEST(Livelli, LeMescolanzeDiSegniCheSiChiudono) {
    for (const CasoMescolanze& c :
         {CasoMescolanze{"prima", 1, 1}, CasoMescolanze{"seconda", 16, 16},
          CasoMescolanze{"quarta", 15, 16}, CasoMescolanze{"quinta", 375, 389}}) {
        const Livello& l = *trovaLivello(c.chiave);
        const int k = static_cast<int>(l.operazioni.size());
        int combinazioni = 1;
        for (int i = 0; i < 6; ++i) {
            combinazioni *= k;
        }
        FonteSeminata fonte(5);
        Schema s;
        int chiuse = 0;
        for (int m = 0; m < combinazioni; ++m) {
            int resto = m;
            for (int i = 1; i <= 3; ++i) {
                s.opRiga(i) = l.operazioni[static_cast<std::size_t>(resto % k)];
                resto /= k;
                s.opColonna(i) = l.operazioni[static_cast<std::size_t>(resto % k)];
                resto /= k;
            }
            const auto opRiga = s.opRiga, opColonna = s.opColonna;
            int volte = 0;
            while (!cercaNumeri(s, fonte, l) && ++volte < 20) {
            }
            if (volte == 20) {
                continue;
            }
            ++chiuse;
            ASSERT_EQ(s.opRiga, opRiga);
            ASSERT_EQ(s.opColonna, opColonna);
            for (int i = 1; i <= 3; ++i) {
                for (const bool riga : {true, false}) {
                    const Equazione e = equazione(s, i, riga);
                    ASSERT_EQ(applica(e.x, e.y, e.codice), e.z) << c.chiave << " signs " << m;
                }
            }
        }
        EXPECT_GE(chiuse, c.almeno) << c.chiave;
        EXPECT_LE(chiuse, c.alPiu) << c.chiave;
    }
}

INSTANTIATE_TEST_SUITE_P(Livelli, OgniLivello, ogniLivello, nomeLivello);

// Each of the level's signs takes its share of the 120,000 sign cells of 20,000 boards
// from a fixed seed: within 0.02 of even where the signs are "+" and "-" (one share's
// standard deviation is under 0.0015), within 0.05 of a third at the fifth class, where
// mixes with "-" close less often. The third class's own board gives "+" three cells in
// four.
TEST(Livelli, OgniSegnoQuasiUgualmenteSpesso) {
    for (const Livello& l : livelli()) {
        if (&l == &livelloPredefinito()) {
            continue;
        }
        FonteSeminata fonte(31);
        Schema s;
        std::map<Numero, int> conti;
        constexpr int schemi = 20000;
        for (int n = 0; n < schemi; ++n) {
            generaSchema(s, fonte, l);
            for (int i = 1; i <= 3; ++i) {
                ++conti[s.opRiga(i)];
                ++conti[s.opColonna(i)];
            }
        }
        const double attesa = 1.0 / static_cast<double>(l.operazioni.size());
        const bool k3 = l.operazioni.size() == 3;
        for (const Numero codice : l.operazioni) {
            EXPECT_NEAR(conti[codice] / (6.0 * schemi), attesa, k3 ? 0.05 : 0.02)
                << l.chiave << " " << simboloOperazione(codice);
        }
    }
}

// The third class through the levels is the board of always, draw for draw, and its
// hidden cells the same two draws.
TEST(Livelli, TerzaComeLoSchemaDiSempre) {
    const Livello& terza = *trovaLivello("terza");
    EXPECT_EQ(&terza, &livelloPredefinito());
    FonteSeminata perLivello(9), classica(9);
    Schema s1, s2;
    for (int n = 0; n < 2000; ++n) {
        generaSchema(s1, perLivello, terza);
        generaSchema(s2, classica);
        ASSERT_EQ(s1.numeri, s2.numeri);
        ASSERT_EQ(s1.segni, s2.segni);
        const Nascosti n1 = pescaNascosti(perLivello, s1, terza);
        const Nascosti n2 = pescaNascosti(classica);
        ASSERT_EQ(n1.numNascosto, n2.numNascosto);
        ASSERT_EQ(n1.opNascosto, n2.opNascosto);
        ASSERT_TRUE(n1.copreSegno);
    }
}

// The first class covers a number only, with one draw.
TEST(Livelli, PrimaNascondeSoloUnNumero) {
    const Livello& prima = *trovaLivello("prima");
    Schema s;
    FonteSeminata semi(1);
    generaSchema(s, semi, prima);
    FonteScriptata fonte({per(6, 0, 8)});
    const Nascosti n = pescaNascosti(fonte, s, prima);
    EXPECT_EQ(n.numNascosto, 6);
    EXPECT_FALSE(n.copreSegno);
    EXPECT_EQ(fonte.usate(), 1u);
}

struct CasoChiave {
    const char* testo;
    const char* trovata; // nullptr: no level
};

TEST(Livelli, ChiaviEsatte) {
    for (const CasoChiave& c : {CasoChiave{"prima", "prima"}, CasoChiave{"quinta", "quinta"},
                                CasoChiave{"Terza", nullptr}, CasoChiave{"", nullptr},
                                CasoChiave{"sesta", nullptr}, CasoChiave{" terza", nullptr}}) {
        const Livello* l = trovaLivello(c.testo);
        EXPECT_EQ(l ? std::string(l->chiave) : "", c.trovata ? c.trovata : "") << c.testo;
    }
    EXPECT_EQ(chiaviLivelli(), "prima, seconda, terza, quarta, quinta");
}

// A board whose row 1 is 2 ? 2 = 4: at the fifth class "+" and "×" both fit, so that sign
// may not be covered; where "×" is not a sign of the level, it may.
TEST(Livelli, DueePiuDueComeDuePerDue) {
    Schema s;
    s.numeri(1, 1) = 2;
    s.numeri(1, 2) = 2;
    s.numeri(1, 3) = 4;
    s.opRiga(1) = Addizione;
    EXPECT_FALSE(segnoDeterminato(s, 0, *trovaLivello("quinta")));
    EXPECT_TRUE(segnoDeterminato(s, 0, *trovaLivello("quarta")));
    s.opRiga(1) = Moltiplicazione;
    EXPECT_FALSE(segnoDeterminato(s, 0, *trovaLivello("quinta")));
    s.numeri(1, 2) = 3;
    s.numeri(1, 3) = 6;
    EXPECT_TRUE(segnoDeterminato(s, 0, *trovaLivello("quinta")));
}

struct CasoSegno {
    const char* digitato;
    const char* nascosto;
    bool stesso;
};

TEST(Livelli, ProdottoDigitatoInQuattroModi) {
    for (const CasoSegno& c :
         {CasoSegno{"×", "×", true}, CasoSegno{"x", "×", true}, CasoSegno{"X", "×", true},
          CasoSegno{"*", "×", true}, CasoSegno{"x ", "×", false}, CasoSegno{"xx", "×", false},
          CasoSegno{"+", "×", false}, CasoSegno{"x", "+", false}, CasoSegno{"*", "-", false},
          CasoSegno{"-", "-", true}, CasoSegno{"", "×", false}}) {
        EXPECT_EQ(stessoSegno(c.digitato, c.nascosto), c.stesso)
            << "'" << c.digitato << "' for '" << c.nascosto << "'";
    }
}

// Where no sign is covered, whatever the sign box holds, the number alone decides.
TEST(Livelli, SenzaSegnoCopertoDecideIlNumero) {
    Schema s;
    FonteSeminata semi(3);
    generaSchema(s, semi, *trovaLivello("prima"));
    const Nascosti n{4, 0, false};
    const Numero giusto = numeroDellaCella(s, 4);
    struct Caso {
        Numero numero;
        const char* segno;
        bool giusto;
    };
    for (const Caso& c : {Caso{giusto, "+", true}, Caso{giusto, "", true}, Caso{giusto, "-", true},
                          Caso{static_cast<Numero>(giusto + 1), "+", false}}) {
        FonteScriptata fonte({0.0});
        const auto esito = rispondi(c.numero, c.segno, s, n, 0, fonte);
        ASSERT_TRUE(esito);
        EXPECT_EQ(esito->giusto, c.giusto) << c.numero << " '" << c.segno << "'";
    }
}

// Where a sign is covered, the board's cell is the one asked, and "x" answers a "×".
TEST(Livelli, ConSegnoCopertoContaAncheIlSegno) {
    Schema s;
    s.numeri(2, 1) = 7;
    s.numeri(2, 2) = 8;
    s.numeri(2, 3) = 56;
    s.segni(2, 1) = "×";
    const Nascosti n{3, 1, true};
    for (const auto& [segno, giusto] :
         {std::pair{"x", true}, std::pair{"×", true}, std::pair{"+", false}}) {
        FonteScriptata fonte({0.0});
        const auto esito = rispondi(Numero{7}, segno, s, n, 0, fonte);
        ASSERT_TRUE(esito);
        EXPECT_EQ(esito->giusto, giusto) << segno;
    }
}

} // namespace
} // namespace gridolo::test
