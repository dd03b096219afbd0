// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/FinestraDiProva.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

namespace gridolo::test {
namespace {

const QStringList nonStampati = {"INVIO", "nuovo", "Label7", "Label8", "Label9", "Label10"};

class Stampa : public FinestraDiProva {
protected:
    void stampa() { controllo<QAction>("mnusttampa")->trigger(); }
    QComboBox* combo1() const { return controllo<QComboBox>("Combo1"); }

    // What can differ between one printing and the next.
    struct Vista {
        std::vector<bool> visibili;
        QString segno, punteggio;
        int voci;
        bool invioAbilitato;
        bool operator==(const Vista&) const = default;
    };
    Vista vista() const {
        Vista v{{},
                combo1()->currentText(),
                controllo<QLabel>("Label7")->text(),
                combo1()->count(),
                controllo("INVIO")->isEnabled()};
        for (const QString& nome : nonStampati) {
            v.visibili.push_back(!controllo(nome)->isHidden());
        }
        return v;
    }
};

TEST_F(Stampa, PrintsTheClientAreaWithoutButtonsScoreAndLegendThenShowsThemAgain) {
    apri(Copione().schema(tuttePiu));
    // Laid out as on screen, so the sheet taken without showing the window has its size.
    form->layout()->activate();
    QWidget& area = *areaClient();
    LettoreAvviso avviso;

    stampa();

    // The operator box stays empty, so the sheet is the window as it is now without the six.
    ASSERT_EQ(stampante.stampati, 1u);
    const QImage foglio = stampante.ultimo.immagine;
    EXPECT_TRUE(foglio == fotoSenza(area, nonStampati));
    EXPECT_FALSE(foglio == fotoSenza(area, {}));

    const Vista dopo = vista();
    EXPECT_EQ(dopo.visibili, std::vector<bool>(6, true)) << "the score shows, before any answer";
    EXPECT_EQ(dopo.punteggio, "0");
    EXPECT_FALSE(dopo.invioAbilitato) << "printing only hides and shows INVIO";
    EXPECT_EQ(dopo.voci, 0) << "the entries do not come back";
    EXPECT_FALSE(avviso.visto);
}

TEST_F(Stampa, AltSChoosesTheEntryAtOnce) {
    apri(Copione().schema(tuttePiu));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(stampante.stampati, 1u);
}

// From wherever it was asked, the child goes on in the number box; the emptied sign box
// says how the sign goes in.
TEST_F(Stampa, TheFocusEndsInTheNumberBoxAndTheEmptySignBoxSaysHowToWriteTheSign) {
    apri(Copione().schema(tuttePiu).schema(tuttePiu).nascosti(3, 4));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    controllo<QAbstractButton>("nuovo")->click();
    controllo("INVIO")->setFocus();

    stampa();

    EXPECT_EQ(QApplication::focusWidget(), controllo("Text1"));
    EXPECT_EQ(combo1()->accessibleDescription(), "scrivi + o -");
}

TEST_F(Stampa, PrintingTwiceLeavesTheWindowAsAfterTheFirst) {
    apri(Copione().schema(tuttePiu));
    stampa();
    const Vista primaVolta = vista();
    stampa();
    EXPECT_EQ(vista(), primaVolta);
    EXPECT_EQ(stampante.stampati, 2u);
}

TEST_F(Stampa, AFailedPageIsToldInAMessageBoxOverTheWholeWindow) {
    apri(Copione().schema(tuttePiu));
    stampante.errore = QStringLiteral("La stampante non risponde");
    LettoreAvviso avviso;

    stampa();

    ASSERT_TRUE(avviso.visto);
    EXPECT_EQ(avviso.titolo, "Gridolo");
    EXPECT_EQ(avviso.testo, "La stampante non risponde");
    EXPECT_EQ(avviso.pulsanti, 1);
    EXPECT_EQ(vista().visibili, std::vector<bool>(6, true));
}

TEST_F(Stampa, AfterPrintingATypedSignStillAnswers) {
    apri(Copione().schema(tuttePiu).schema(tuttePiu).nascosti(3, 4).varianti(2));
    controllo<QAbstractButton>("nuovo")->click();
    stampa();

    controllo<QLineEdit>("Text1")->setText("4");
    combo1()->setEditText("+");
    controllo<QAbstractButton>("INVIO")->click();

    EXPECT_EQ(controllo<QLabel>("Label6")->text(), "Bravo!");
    EXPECT_EQ(controllo<QLabel>("Label7")->text(), "1");
}

TEST_F(Stampa, EnterInTheOperatorBoxNeverPutsEntriesBack) {
    apri(Copione().schema(tuttePiu).schema(tuttePiu).nascosti(3, 4).varianti(2, 2));
    controllo<QAbstractButton>("nuovo")->click();
    // A number in its box, so that Enter, which answers, brings up no message box.
    controllo<QLineEdit>("Text1")->setText("4");
    // Keys go to the box, which has the focus and hands them to its line.
    const auto scriviEInvia = [this](const char* segno) {
        combo1()->lineEdit()->selectAll();
        QTest::keyClicks(combo1(), segno);
        QTest::keyClick(combo1(), Qt::Key_Return);
    };

    scriviEInvia("-");
    EXPECT_EQ(combo1()->count(), 2) << "the two signs stay the only entries";
    stampa();
    scriviEInvia("+");
    EXPECT_EQ(combo1()->count(), 0) << "the entries stay gone after printing";
    EXPECT_EQ(combo1()->currentText(), "+");
}

} // namespace
} // namespace gridolo::test
