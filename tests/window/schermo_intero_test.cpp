// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "disegno/ControlliSchema.h"
#include "disegno/TabellaControlli.h"
#include "tests/window/FinestraDiProva.h"
#include "tests/window/MisureSchermo.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace gridolo::test {
namespace {

// The game filling a screen of 1920 x 1080: con_schermo.sh gives it an X server of its own.
class SchermoIntero : public FinestraDiProva {
protected:
    void SetUp() override {
        if (QGuiApplication::primaryScreen()->size() != QSize(1920, 1080)) {
            GTEST_SKIP() << "Needs a screen of 1920 x 1080: run through con_schermo.sh";
        }
        // conMeno at the turn, its Label1(4) = 4 and Label2(0) = "-" covered.
        apri(Copione().schema(tuttePiu).schema(conMeno).nascosti(4, 0).varianti(1));
        form->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // Within the window manager's frame and its task bar.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->isMaximized() && form->width() > 1800; }))
            << "not maximized";
        massimizzata = form->geometry();
    }
    // The extents the accessibility tree gives a control, as a screen magnifier reads them.
    QRect estensione(const QString& nome) const {
        return QAccessible::queryAccessibleInterface(controllo(nome))->rect();
    }
    QRect inAlbero(const Controllo& c) const {
        return estensione(nomeControllo(c.nome, c.elemento))
            .translated(-areaClient()->mapToGlobal(QPoint(0, 0)));
    }
    QImage schermata(const QRect& globale) const {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, globale.x(), globale.y(), globale.width(), globale.height())
            .toImage();
    }
    void tasto(Qt::Key t) { QTest::keyClick(controllo("Text1"), t); }
    bool pieno(bool si) {
        return QTest::qWaitFor([&] {
            return form->isFullScreen() == si &&
                   form->geometry() == (si ? QRect(0, 0, 1920, 1080) : massimizzata);
        });
    }

    QRect massimizzata;
};

// F11 fills the screen with the whole design scaled by one factor, centred, the digits
// over twice as tall; a turn is played there by clicks, and F11 gives the window back.
TEST_F(SchermoIntero, IlDisegnoInteroScalatoCentratoEGiocabile) {
    const QRect cella = estensione("Label1_0");
    const QRect cifre = trattoDi(schermata(cella));
    ASSERT_FALSE(cifre.isEmpty());

    tasto(Qt::Key_F11);
    ASSERT_TRUE(pieno(true)) << "not full screen";
    EXPECT_TRUE(controllo<QAction>("mnuSchermoIntero")->isChecked());
    const QRect area(areaClient()->mapToGlobal(QPoint(0, 0)), areaClient()->size());
    const QRect vista(controllo("vista")->mapToGlobal(QPoint(0, 0)), controllo("vista")->size());
    // Centred: as much room on either side, and the design touching the view's edges the
    // other way.
    EXPECT_LE(std::abs((area.left() - vista.left()) - (vista.right() - area.right())), 1);
    EXPECT_LE(std::abs((area.top() - vista.top()) - (vista.bottom() - area.bottom())), 1);
    EXPECT_TRUE(area.width() >= vista.width() - 1 || area.height() >= vista.height() - 1);

    // One factor for every control, read from the accessibility tree's extents.
    const QRect nuovo = inPixel(controlloDellaTabella("nuovo").posto);
    const double scala =
        static_cast<double>(inAlbero(controlloDellaTabella("nuovo")).width()) / nuovo.width();
    EXPECT_NEAR(scala, 1080.0 / 551, 0.1) << "the design fits the screen's height";
    std::printf("scale factor %.4f, client area %dx%d at %d,%d\n", scala, area.width(),
                area.height(), area.x(), area.y());
    for (const Controllo& c : controlliForm1()) {
        if (c.siAdatta || !controllo(nomeControllo(c.nome, c.elemento))->isVisible()) {
            continue;
        }
        SCOPED_TRACE(c.nome + std::to_string(c.elemento));
        const QRect atteso = inPixel(c.posto, scala);
        const QRect letto = inAlbero(c);
        for (const auto& [a, b] : {std::pair{atteso.left(), letto.left()},
                                   {atteso.top(), letto.top()},
                                   {atteso.width(), letto.width()},
                                   {atteso.height(), letto.height()}}) {
            EXPECT_LE(std::abs(a - b), 2);
        }
    }
    const QRect cifreGrandi = trattoDi(schermata(estensione("Label1_0")));
    std::printf("digits %dx%d at zoom 1, %dx%d full screen\n", cifre.width(), cifre.height(),
                cifreGrandi.width(), cifreGrandi.height());
    EXPECT_GE(cifreGrandi.height(), 1.9 * cifre.height());
    EXPECT_GE(cifreGrandi.width() * cifreGrandi.height(), 2.5 * cifre.width() * cifre.height());

    // A turn by clicks where the controls are now.
    const auto clic = [&](const char* nome) {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          form->mapFromGlobal(estensione(QString::fromLatin1(nome)).center()));
    };
    clic("nuovo");
    ASSERT_TRUE(controllo("INVIO")->isEnabled()) << "nuovo was not clicked";
    controllo<QLineEdit>("Text1")->setText("4");
    controllo<QComboBox>("Combo1")->setEditText("-");
    clic("INVIO");
    EXPECT_EQ(controllo<QLabel>("Label6")->text(), "Bravo!");

    tasto(Qt::Key_F11);
    ASSERT_TRUE(pieno(false)) << "F11 did not give the window back";
    EXPECT_FALSE(controllo<QAction>("mnuSchermoIntero")->isChecked());
    // Every control at its design place; the covers lie on the cells they hide.
    for (const Controllo& c : controlliForm1()) {
        if (!c.siAdatta && c.tipo != Tipo::immagine) {
            EXPECT_EQ(controllo(nomeControllo(c.nome, c.elemento))->geometry(), inPixel(c.posto))
                << c.nome << c.elemento;
        }
    }
    EXPECT_EQ(estensione("Label1_0"), cella);
}

// Escape comes back too, and the menu entry goes both ways.
TEST_F(SchermoIntero, EscapeELaVoceDelMenuTornanoIndietro) {
    auto* voce = controllo<QAction>("mnuSchermoIntero");
    voce->trigger();
    ASSERT_TRUE(pieno(true));
    tasto(Qt::Key_Escape);
    ASSERT_TRUE(pieno(false)) << "Escape";
    voce->trigger();
    ASSERT_TRUE(pieno(true));
    voce->trigger();
    ASSERT_TRUE(pieno(false)) << "the menu entry";
}

} // namespace
} // namespace gridolo::test
