// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/FinestraDiProva.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <limits>

namespace gridolo::test {
namespace {

using test::PrintTo; // so the rows below find it

// Listed row by row, three cells to a row, and the arithmetic closes both ways: 5 + 3 = 8, 4 + 7 =
// 11 and 9 + 10 = 19 across, 5 + 4 = 9, 3 + 7 = 10 and 8 + 11 = 19 down. The tests take their
// right and wrong answers from these positions, so the order matters.
const QStringList numeriTuttePiu{"5", "3", "8", "4", "7", "11", "9", "10", "19"};
// The signs run rows first, then columns. Across: 6 - 5 = 1, 1 + 4 = 5, 5 + 1 = 6; down: 6 - 1 =
// 5, 5 - 4 = 1, 1 + 5 = 6. Cell 4 therefore holds 4 and sign 0 is the first row's minus.
const QStringList numeriConMeno{"6", "5", "1", "1", "4", "5", "5", "1", "6"};
// The cells show the minus as U+2212, as wide as the plus.
const QStringList segniConMeno{"\u2212", "+", "+", "\u2212", "\u2212", "+"};

const std::filesystem::path legno = cartellaGioco / "files/sounds/legno.wav";
std::filesystem::path bene(int v) {
    return cartellaGioco / ("files/sounds/bene/bene" + std::to_string(v) + ".wav");
}
std::filesystem::path sbaglio(int v) {
    return cartellaGioco / ("files/sounds/male/sbaglio" + std::to_string(v) + ".wav");
}

QString numeroCella(int k) {
    return QStringLiteral("Label1_%1").arg(k);
}
QString operatoreCella(int j) {
    return QStringLiteral("Label2_%1").arg(j);
}

// Each test opens the window itself, because its script of draws must be complete before start-up
// takes the first board from it.
class Turno : public FinestraDiProva {
protected:
    // The typed number is read in the user's locale; make that Italian.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    // The default locale belongs to the whole process, so without this the decimal comma would
    // reach whatever test runs next.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // `schema` is a name with %1 in it: testi("Label1_%1", 9) reads Label1_0 to Label1_8 in order.
    QStringList testi(const QString& schema, int quanti) const {
        QStringList t;
        for (int i = 0; i < quanti; ++i) {
            t.push_back(controllo<QLabel>(schema.arg(i))->text());
        }
        return t;
    }
    QString testo(const char* etichetta) const { return controllo<QLabel>(etichetta)->text(); }
    // isHidden() tells whether the control itself was hidden. isVisible() would be false for every
    // control in the tests that never show the window.
    bool visibile(const char* nome) const { return !controllo(nome)->isHidden(); }
    QAbstractButton* pulsante(const char* nome) const { return controllo<QAbstractButton>(nome); }
    QLineEdit* text1() const { return controllo<QLineEdit>("Text1"); }
    QComboBox* combo1() const { return controllo<QComboBox>("Combo1"); }

    // click() does nothing on a disabled button, so a turn must have begun for the answer to
    // count. setEditText() writes the sign without choosing or adding an entry of the list.
    void rispondi(const QString& numero, const QString& operazione) {
        text1()->setText(numero);
        combo1()->setEditText(operazione);
        pulsante("INVIO")->click();
    }

    // Everything an answer may change, to see that nothing did.
    struct Stato {
        // The two counts catch effects that leave no mark on the window: a cue played, or a
        // variant drawn. The answer boxes are left out, so a test that cares about them checks
        // them separately.
        QString feedback, punteggio;
        bool punteggioVisibile, etichettaVisibile;
        std::size_t suoni, estrazioni;
        bool operator==(const Stato&) const = default;
    };
    Stato stato() const {
        // Filled in the order of the members; Label6 and Label7 are both strings, so swapping them
        // would still compile.
        return {testo("Label6"),
                testo("Label7"),
                visibile("Label7"),
                visibile("Label8"),
                riproduttore.suonati.size(),
                fonte->usate()};
    }
};

TEST_F(Turno, StartUpShowsTheWholeBoardWithTheScoreHiddenAndInvioDisabled) {
    apri(Copione().schema(tuttePiu));
    // Ten draws and one shuffle make the opening board. No cell is picked for hiding yet, which is
    // why both covers lie beside their legends further down.
    EXPECT_EQ(fonte->usate(), 10u);
    EXPECT_EQ(fonte->rimescolamenti(), 1);
    EXPECT_EQ(testi("Label1_%1", 9), numeriTuttePiu);
    EXPECT_EQ(testi("Label2_%1", 6), QStringList(6, "+"));
    EXPECT_EQ(text1()->text(), "");
    EXPECT_EQ(combo1()->currentText(), "+");
    EXPECT_FALSE(visibile("Label7"));
    EXPECT_FALSE(visibile("Label8"));
    EXPECT_EQ(testo("Label9"), "Nasconde numero");
    EXPECT_EQ(testo("Label10"), "Nasconde operazione");
    EXPECT_EQ(controllo("macchia")->pos(), QPoint(408, 400)) << "beside its legend";
    EXPECT_EQ(controllo("stoffa")->pos(), QPoint(416, 464));
    EXPECT_FALSE(pulsante("INVIO")->isEnabled());
    EXPECT_TRUE(visibile("INVIO"));
    EXPECT_TRUE(riproduttore.suonati.empty());
}

TEST_F(Turno, InvioIgnoresClicksBeforeTheFirstTurn) {
    apri(Copione().schema(tuttePiu));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const Stato prima = stato();
    text1()->setText("5");
    // Both ways in are tried: a mouse event delivered to the button, then a direct click() that
    // needs no event.
    QTest::mouseClick(pulsante("INVIO"), Qt::LeftButton, {}, QPoint(100, 60));
    pulsante("INVIO")->click();
    EXPECT_EQ(stato(), prima);
}

TEST_F(Turno, NewTurnPlaysTheCueShowsANewBoardAndCoversTheDrawnCells) {
    apri(Copione().schema(tuttePiu).schema(conMeno).nascosti(4, 2));
    // Values unlike those of start-up, an empty box and "+", so that what the turn clears can be
    // told from what it keeps.
    text1()->setText("99");
    combo1()->setEditText("-");
    // Where the focus is after the sign was picked: the new turn must take it away.
    combo1()->setFocus();

    pulsante("nuovo")->click();

    EXPECT_EQ(riproduttore.suonati, std::vector{legno});
    // Ten draws at start-up and twelve for the turn: another board of ten, then the two cells to
    // cover. The wooden cue takes none, having a single file.
    EXPECT_EQ(fonte->usate(), 22u);
    EXPECT_EQ(fonte->rimescolamenti(), 2);
    EXPECT_EQ(testi("Label1_%1", 9), numeriConMeno);
    EXPECT_EQ(testi("Label2_%1", 6), segniConMeno);
    EXPECT_EQ(controllo("macchia")->pos(), controllo(numeroCella(4))->pos());
    EXPECT_EQ(controllo("stoffa")->pos(), controllo(operatoreCella(2))->pos());
    EXPECT_EQ(text1()->text(), "");
    // The form's own focus widget is known even while the window is not active;
    // QApplication::focusWidget() would need it to be.
    EXPECT_EQ(form->focusWidget(), text1());
    EXPECT_EQ(combo1()->currentText(), "-") << "the sign box keeps its text";
    EXPECT_EQ(combo1()->count(), 2);
    for (const char* vuota : {"Label6", "Label9", "Label10"}) {
        EXPECT_EQ(testo(vuota), "") << vuota;
    }
    EXPECT_TRUE(pulsante("INVIO")->isEnabled());
    EXPECT_FALSE(visibile("Label7"));
}

class Copertura : public Turno, public ::testing::WithParamInterface<int> {};

// Number cell k and operator cell k mod 6: all nine and all six between them.
TEST_P(Copertura, EachCoverLiesOverItsCellAtTheCellsTopLeft) {
    const int k = GetParam(), j = k % 6;
    apri(Copione().schema(tuttePiu).schema(tuttePiu).nascosti(k, j));
    pulsante("nuovo")->click();

    // Qt paints sibling widgets in the order of their parent's child list, so a higher index means
    // nearer the front.
    const QObjectList pittura = areaClient()->children();
    for (auto [copertura, cella] :
         {std::pair{"macchia", numeroCella(k)}, std::pair{"stoffa", operatoreCella(j)}}) {
        const QWidget* sopra = controllo(copertura);
        const QWidget* sotto = controllo(cella);
        EXPECT_EQ(sopra->pos(), sotto->pos()) << copertura;
        EXPECT_TRUE(sopra->geometry().contains(sotto->geometry())) << copertura;
        EXPECT_GT(pittura.indexOf(sopra), pittura.indexOf(sotto)) << copertura << " on top";
        EXPECT_NE(qobject_cast<const QLabel*>(sotto)->text(), "") << "kept under the cover";
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, Copertura, ::testing::Range(0, 9));

TEST_F(Turno, EveryNewTurnClearsTheFeedbackAndKeepsTheScore) {
    // The script follows the order of the draws: opening board, first turn's board and covers, the
    // cue variant of its answer, then the second turn. The last covers, 8 and 5, are the last cell
    // of each kind.
    apri(Copione()
             .schema(tuttePiu)
             .schema(conMeno)
             .nascosti(0, 0)
             .varianti(2)
             .schema(tuttePiu)
             .nascosti(8, 5));
    pulsante("nuovo")->click();
    rispondi("6", "-");
    ASSERT_EQ(testo("Label6"), "Bravo!");

    pulsante("nuovo")->click();
    EXPECT_EQ(testo("Label6"), "");
    EXPECT_EQ(testo("Label7"), "1");
    EXPECT_TRUE(visibile("Label7"));
    EXPECT_EQ(testi("Label1_%1", 9), numeriTuttePiu);
    EXPECT_EQ(controllo("macchia")->pos(), controllo(numeroCella(8))->pos());
    EXPECT_EQ(controllo("stoffa")->pos(), controllo(operatoreCella(5))->pos());
}

struct Risposta {
    const char* nome;
    const char* numero;
    const char* operazione;
    bool giusta;
};

class Answer : public Turno, public ::testing::WithParamInterface<Risposta> {};

// conMeno with Label1(4) = 4 and Label2(0) = "-" hidden.
TEST_P(Answer, IsJudgedScoredAndShown) {
    const Risposta& r = GetParam();
    apri(Copione().schema(tuttePiu).schema(conMeno).nascosti(4, 0).varianti(3));
    pulsante("nuovo")->click();

    rispondi(QString::fromUtf8(r.numero), QString::fromUtf8(r.operazione));

    // The same scripted 3 serves either outcome: bene3.wav for a right answer, sbaglio3.wav for a
    // wrong one.
    EXPECT_EQ(riproduttore.suonati, (std::vector{legno, r.giusta ? bene(3) : sbaglio(3)}));
    EXPECT_EQ(testo("Label6"), r.giusta ? "Bravo!" : "Riprova!");
    EXPECT_EQ(testo("Label7"), r.giusta ? "1" : "-1");
    EXPECT_TRUE(visibile("Label7"));
    EXPECT_TRUE(visibile("Label8"));
    EXPECT_EQ(controllo("Label7")->size(), controllo("Label7")->sizeHint()) << "fits its text";
    EXPECT_EQ(text1()->text(), QString::fromUtf8(r.numero)) << "the boxes keep the answer";
    // The cover stays where it was even after a right answer.
    EXPECT_EQ(controllo("macchia")->pos(), controllo(numeroCella(4))->pos());
}

// The comma is the Italian decimal sign, and halves go to the even neighbour: 4,5 and 3,5 both
// become 4, while 4,6 becomes 5 and is wrong. Blanks around the number are ignored, but " -" does
// not match the sign.
INSTANTIATE_TEST_SUITE_P(Form1, Answer,
                         ::testing::Values(Risposta{"Right", "4", "-", true},
                                           Risposta{"RightWithSignAndBlanks", " +4 ", "-", true},
                                           Risposta{"HalfRoundsDownToEven", "4,5", "-", true},
                                           Risposta{"HalfRoundsUpToEven", "3,5", "-", true},
                                           Risposta{"WrongNumber", "5", "-", false},
                                           Risposta{"FractionRoundsAway", "4,6", "-", false},
                                           Risposta{"WrongSign", "4", "+", false},
                                           Risposta{"SignWithBlank", "4", " -", false},
                                           Risposta{"BothWrong", "3", "+", false}),
                         perNome);

TEST_F(Turno, RepeatedAnswersInOneTurnAreScoredEachTime) {
    // Cell 2 holds 1 and sign 3 is the first column's minus, so "1" and "-" are right. Five
    // answers draw variant 5 and the wrong one draws 1; with the turn's cue that makes seven
    // sounds.
    apri(Copione().schema(tuttePiu).schema(conMeno).nascosti(2, 3).varianti(5, 5).varianti(1));
    pulsante("nuovo")->click();
    for (int volta = 1; volta <= 5; ++volta) {
        rispondi("1", "-");
        EXPECT_EQ(testo("Label7"), QString::number(volta));
    }
    rispondi("2", "-");
    EXPECT_EQ(testo("Label6"), "Riprova!");
    EXPECT_EQ(testo("Label7"), "4");
    EXPECT_EQ(riproduttore.suonati.size(), 7u);
    EXPECT_EQ(riproduttore.suonati.back(), sbaglio(1));
}

TEST_F(Turno, ScoreBelowZeroReadsWithABareMinus) {
    // The hidden pair is 5 and "+", so 6 is wrong each time. The score uses the plain hyphen,
    // unlike the cells, which show U+2212.
    apri(Copione().schema(tuttePiu).schema(tuttePiu).nascosti(0, 0).varianti(4, 2));
    pulsante("nuovo")->click();
    rispondi("6", "+");
    EXPECT_EQ(testo("Label7"), "-1");
    rispondi("6", "+");
    EXPECT_EQ(testo("Label7"), "-2");
}

struct Limite {
    const char* nome;
    const char* numero;
    Numero fine;
};

class ScoreLimit : public Turno, public ::testing::WithParamInterface<Limite> {};

TEST_P(ScoreLimit, StopsAtTheEndOfTheSixteenBitRange) {
    // Widened to int first, since 32768 does not fit in sixteen bits. The two extra answers push
    // against the limit: 32769 for the top, 32770 for the bottom, each with its own scripted
    // variant.
    const int passi = std::abs(int{GetParam().fine}) + 2;
    apri(Copione().schema(tuttePiu).schema(tuttePiu).nascosti(0, 0).varianti(1, passi));
    pulsante("nuovo")->click();
    for (int i = 0; i < passi; ++i) {
        rispondi(GetParam().numero, "+");
    }
    EXPECT_EQ(testo("Label7"), QString::number(GetParam().fine));
}

INSTANTIATE_TEST_SUITE_P(Form1, ScoreLimit,
                         ::testing::Values(Limite{"Top", "5", std::numeric_limits<Numero>::max()},
                                           Limite{"Bottom", "6",
                                                  std::numeric_limits<Numero>::min()}),
                         perNome);

struct NonNumero {
    const char* nome;
    const char* testo;
};

class NotANumber : public Turno, public ::testing::WithParamInterface<NonNumero> {};

TEST_P(NotANumber, OnlyShowsTheMessageBox) {
    apri(Copione().schema(tuttePiu).schema(tuttePiu).nascosti(1, 1));
    pulsante("nuovo")->click();
    // Taken after the turn has begun, so its cue and draws are already counted and only the
    // refused answer could change them.
    const Stato prima = stato();

    // Set up before the answer, because the message box appears while the click on INVIO is still
    // running.
    LettoreAvviso avviso;
    rispondi(QString::fromUtf8(GetParam().testo), "+");

    ASSERT_TRUE(avviso.visto);
    EXPECT_EQ(avviso.titolo, "Gridolo");
    EXPECT_EQ(avviso.testo, "Devi inserire un numero valido");
    EXPECT_EQ(avviso.icona, QMessageBox::NoIcon);
    EXPECT_EQ(avviso.pulsanti, 1);
    EXPECT_EQ(stato(), prima);
    EXPECT_EQ(text1()->text(), QString::fromUtf8(GetParam().testo));
}

// 32768 and -32769 lie one step outside the range at either end. "3.5" fails where "3,5" is
// accepted, because the dot is the thousands mark in Italian. "inf" and "nan" are words that a
// floating-point parser may take for values, unlike "tre".
INSTANTIATE_TEST_SUITE_P(Form1, NotANumber,
                         ::testing::Values(NonNumero{"Empty", ""}, NonNumero{"Letters", "tre"},
                                           NonNumero{"DotIsNoDecimalPoint", "3.5"},
                                           NonNumero{"AboveSixteenBits", "32768"},
                                           NonNumero{"BelowSixteenBits", "-32769"},
                                           NonNumero{"Huge", "1e300"}, NonNumero{"Infinite", "inf"},
                                           NonNumero{"NotFinite", "nan"}),
                         perNome);

} // namespace
} // namespace gridolo::test
