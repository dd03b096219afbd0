// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/FinestraDiProva.h"
#include "window/PulsanteImmagine.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>

namespace gridolo::test {
namespace {

using test::PrintTo; // so the rows below find it

// A window on screen and in front, where the keyboard reaches it.
class Tastiera : public FinestraDiProva {
protected:
    void apriAttiva(const Copione& copione) {
        apri(copione);
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QLineEdit* text1() const { return controllo<QLineEdit>("Text1"); }
    QComboBox* combo1() const { return controllo<QComboBox>("Combo1"); }
    QString testo(const char* etichetta) const { return controllo<QLabel>(etichetta)->text(); }
    // Keys go where the focus is, as the child's do.
    static void premi(Qt::Key tasto) { QTest::keyClick(QApplication::focusWidget(), tasto); }
};

struct Invio {
    const char* nome;
    const char* casella;
    Qt::Key tasto;
};

class EnterKey : public Tastiera, public ::testing::WithParamInterface<Invio> {};

// tuttePiu with Label1(1) and Label2(0) hidden: 3 and "+".
TEST_P(EnterKey, InEitherAnswerBoxPressesInvio) {
    apriAttiva(Copione().schema(tuttePiu).schema(tuttePiu).nascosti(1, 0).varianti(2));
    controllo<QAbstractButton>("nuovo")->click();
    text1()->setText("3");
    combo1()->setEditText("+");
    controllo(GetParam().casella)->setFocus();

    premi(GetParam().tasto);

    EXPECT_EQ(testo("Label6"), "Bravo!");
    EXPECT_EQ(testo("Label7"), "1");
    EXPECT_EQ(combo1()->count(), 2) << "Enter added what was typed to the list";
}

INSTANTIATE_TEST_SUITE_P(Form1, EnterKey,
                         ::testing::Values(Invio{"ReturnInTheNumberBox", "Text1", Qt::Key_Return},
                                           Invio{"KeypadEnterInTheNumberBox", "Text1",
                                                 Qt::Key_Enter},
                                           Invio{"ReturnInTheSignBox", "Combo1", Qt::Key_Return}),
                         perNome);

// Enter then only says how to begin, as the number box's description does until the first
// turn; with the turn the description goes.
TEST_F(Tastiera, EnterBeforeTheFirstTurnDoesNothing) {
    apriAttiva(Copione().schema(tuttePiu).schema(tuttePiu).nascosti(1, 0));
    EXPECT_EQ(text1()->accessibleDescription(), "Premi Nuovo per cominciare");
    text1()->setText("5");
    text1()->setFocus();
    premi(Qt::Key_Return);
    EXPECT_EQ(testo("Label6"), "");
    EXPECT_TRUE(controllo("Label7")->isHidden());
    EXPECT_EQ(fonte->usate(), 10u) << "a cue variant was drawn";
    controllo<QAbstractButton>("nuovo")->click();
    EXPECT_EQ(text1()->accessibleDescription(), "");
}

// Clicked with the mouse, INVIO has taken the focus; the child must not have to click
// back into the box to type again.
TEST_F(Tastiera, AfterTheMessageTypingGoesIntoTheNumberBox) {
    apriAttiva(Copione().schema(tuttePiu).schema(tuttePiu).nascosti(1, 0));
    controllo<QAbstractButton>("nuovo")->click();
    text1()->setText("tre");
    auto* invio = controllo<QAbstractButton>("INVIO");
    invio->setFocus();

    LettoreAvviso avviso;
    QTest::mouseClick(invio, Qt::LeftButton, {}, QPoint(100, 60));
    ASSERT_TRUE(avviso.visto);
    // The desktop gives the window back its keys; offscreen, that is the test's to do.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    text1()->clear();
    QTest::keyClicks(QApplication::focusWidget(), "7");
    EXPECT_EQ(text1()->text(), "7");
}

// WCAG's relative luminance and contrast ratio.
double luminanza(QRgb c) {
    const auto lineare = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(qRed(c)) + 0.7152 * lineare(qGreen(c)) + 0.0722 * lineare(qBlue(c));
}
double contrasto(QRgb a, QRgb b) {
    const double la = luminanza(a), lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage disegnato(QWidget& w, qreal rapporto) {
    QImage immagine(w.size() * rapporto, QImage::Format_RGB32);
    immagine.setDevicePixelRatio(rapporto);
    immagine.fill(Qt::magenta);
    w.render(&immagine);
    return immagine;
}

struct Rapporto {
    const char* nome;
    qreal valore;
};

class FocusRing : public Tastiera, public ::testing::WithParamInterface<Rapporto> {};

// On each side of the picture, from its edge inwards, the focus must change at least two
// pixels' worth of it with a contrast of 3:1 or more to what is there without the focus.
TEST_P(FocusRing, StandsOutOnEverySideOfEachPictureButton) {
    apriAttiva(Copione().schema(tuttePiu).schema(tuttePiu).nascosti(1, 0));
    controllo<QAbstractButton>("nuovo")->click();
    const qreal r = GetParam().valore;
    for (const char* nome : {"nuovo", "INVIO"}) {
        auto* pulsante = controllo<PulsanteImmagine>(nome);
        text1()->setFocus();
        const QImage senza = disegnato(*pulsante, r);
        pulsante->setFocus();
        ASSERT_TRUE(pulsante->hasFocus()) << nome;
        const QImage con = disegnato(*pulsante, r);

        const QSize figura = pulsante->dimensioneImmagine() * r;
        const QPoint centro(figura.width() / 2, figura.height() / 2);
        struct Lato {
            const char* nome;
            QPoint bordo, dentro;
        };
        const Lato lati[] = {{"top", {centro.x(), 0}, {0, 1}},
                             {"bottom", {centro.x(), figura.height() - 1}, {0, -1}},
                             {"left", {0, centro.y()}, {1, 0}},
                             {"right", {figura.width() - 1, centro.y()}, {-1, 0}}};
        for (const Lato& lato : lati) {
            int spiccano = 0;
            for (int passo = 0; passo < 10 * r; ++passo) {
                const QPoint p = lato.bordo + lato.dentro * passo;
                spiccano += contrasto(con.pixel(p), senza.pixel(p)) >= 3;
            }
            EXPECT_GE(spiccano, 2 * r) << nome << ", " << lato.nome << " side";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, FocusRing,
                         ::testing::Values(Rapporto{"One", 1}, Rapporto{"OneAndAHalf", 1.5},
                                           Rapporto{"Two", 2}),
                         perNome);

} // namespace
} // namespace gridolo::test
