// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "disegno/ControlliSchema.h"
#include "disegno/SegnoMostrato.h"
#include "disegno/TabellaControlli.h"
#include "tests/window/FinestraDiProva.h"
#include "tests/window/MisureSchermo.h"
#include "window/PulsanteImmagine.h"
#include "window/Scala.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointingDevice>
#include <QTest>
#include <cstdio>
#include <memory>

namespace gridolo::test {
namespace {

class Ingrandimento : public FinestraDiProva {
protected:
    void SetUp() override {
        // Rows "-", "+", "+": the minus and the plus side by side in the first row.
        apri(Copione().schema(conMeno).schema(conMeno).nascosti(4, 0).varianti(1));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void voce(const char* nome, int volte = 1) {
        for (int i = 0; i < volte; ++i) {
            controllo<QAction>(nome)->trigger();
        }
    }
    // Where a control of the table lies at `scala`, in the window's coordinates.
    QRect nellaFinestra(const char* nome, double scala) const {
        const QRect posto = inPixel(controlloDellaTabella(nome).posto, scala);
        return posto.translated(areaClient()->mapTo(form.get(), QPoint(0, 0)));
    }
};

// Three steps up make twice the design: every control of the table at twice its place
// and size, its type twice as large, and the accessible extents with it; back down, the
// window is what it was to the pixel, and the printed sheet never changed.
TEST_F(Ingrandimento, OgniControlloAlDoppioEPoiComePrima) {
    // Printing empties the sign box and shows the score: the picture after it.
    voce("mnusttampa");
    const QImage foglio = stampante.ultimo.immagine;
    const QImage prima = areaClient()->grab().toImage();

    const QSize figura = controllo<PulsanteImmagine>("nuovo")->dimensioneImmagine();
    voce("mnuIngrandisci", 3);
    for (const Controllo& c : controlliForm1()) {
        const QWidget& w = *controllo(nomeControllo(c.nome, c.elemento));
        SCOPED_TRACE(w.objectName().toStdString());
        const QRect atteso = inPixel(c.posto, 2);
        if (c.siAdatta) {
            EXPECT_EQ(w.pos(), atteso.topLeft());
        } else {
            EXPECT_EQ(w.geometry(), atteso);
        }
        if (c.punti > 0) {
            EXPECT_DOUBLE_EQ(w.font().pointSizeF(), 2 * c.punti);
        }
        QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(
            const_cast<QWidget*>(&w)); // NOLINT: Qt asks for a mutable object
        ASSERT_NE(accessibile, nullptr);
        if (w.isVisible()) {
            EXPECT_EQ(accessibile->rect(), QRect(w.mapToGlobal(QPoint(0, 0)), w.size()));
        }
    }
    EXPECT_EQ(controllo<PulsanteImmagine>("nuovo")->dimensioneImmagine(), 2 * figura);
    voce("mnusttampa");
    EXPECT_TRUE(stessoFoglio(stampante.ultimo.immagine, foglio)) << "printed at zoom 2";

    voce("mnuRimpicciolisci", 3);
    EXPECT_TRUE(areaClient()->grab().toImage() == prima) << "three steps down";
    voce("mnuIngrandisci", 2);
    voce("mnuDimensioneNormale");
    EXPECT_TRUE(areaClient()->grab().toImage() == prima) << "back to the design's size";
}

// The keys of the window and of the keypad take the same steps.
TEST_F(Ingrandimento, TastiDelControlloEDelTastierinoNumerico) {
    const int larghezza = controllo("nuovo")->width();
    struct Tasto {
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
        double scala;
    };
    const Tasto tasti[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 1.25},
        {Qt::Key_Equal, Qt::ControlModifier, 1.5},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 2},
        {Qt::Key_Minus, Qt::ControlModifier, 1.5},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 1.25},
        {Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, 1},
        {Qt::Key_Plus, Qt::ControlModifier, 1.25},
        {Qt::Key_0, Qt::ControlModifier, 1},
    };
    for (const Tasto& t : tasti) {
        QTest::keyClick(controllo("Text1"), t.tasto, t.modificatori);
        EXPECT_EQ(controllo("nuovo")->width(), std::lround(larghezza * t.scala))
            << QKeySequence(t.modificatori | t.tasto).toString().toStdString();
    }
}

// At zoom 2 a click and a finger's tap land on the controls at their scaled places: a
// turn, a sign picked from the list by taps, an answer.
TEST_F(Ingrandimento, ClicETocchiAlPostoIngrandito) {
    voce("mnuIngrandisci", 3);
    // Room for the whole design at twice its size.
    form->resize(dimensioneArea(2) + QSize(0, form->menuBar()->height()));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, nellaFinestra("nuovo", 2).center());
    ASSERT_TRUE(controllo("INVIO")->isEnabled()) << "nuovo was not clicked";

    // Qt gives the test device no owner: the test frees it, which also unregisters it.
    const std::unique_ptr<QPointingDevice> dito(QTest::createTouchDevice());
    const auto tocca = [&](QWindow* finestra, QPoint dove) {
        QTest::touchEvent(finestra, dito.get()).press(0, dove);
        QTest::touchEvent(finestra, dito.get()).release(0, dove);
    };
    auto* tendina = controllo<QComboBox>("Combo1");
    tendina->setCurrentIndex(0);
    // The list's arrow lies at the box's right end.
    const QRect box = nellaFinestra("Combo1", 2);
    tocca(form->windowHandle(), QPoint(box.right() - 5, box.center().y()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tendina->view()->isVisible(); }))
        << "the list did not open";
    QWidget* elenco = tendina->view()->viewport();
    const QRect meno = tendina->view()->visualRect(tendina->model()->index(1, 0));
    tocca(elenco->window()->windowHandle(), elenco->mapTo(elenco->window(), meno.center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tendina->view()->isVisible(); }));
    EXPECT_EQ(tendina->currentText(), "-") << "the list's entry is the sign's value";

    controllo<QLineEdit>("Text1")->setText("4");
    tocca(form->windowHandle(), nellaFinestra("INVIO", 2).center());
    EXPECT_EQ(controllo<QLabel>("Label6")->text(), "Bravo!");
}

// The minus is drawn as wide as the plus, at every zoom; what is read and compared is "-".
TEST_F(Ingrandimento, IlMenoLargoQuantoIlPiu) {
    for (const int passi : {0, 3}) {
        SCOPED_TRACE(passi);
        voce("mnuIngrandisci", passi);
        auto* meno = controllo<QLabel>("Label2_0");
        auto* piu = controllo<QLabel>("Label2_1");
        ASSERT_EQ(meno->text(), QString(QChar(menoMostrato)));
        ASSERT_EQ(piu->text(), "+");
        const QImage schermo = areaClient()->grab().toImage();
        const int largoMeno = larghezzaTratto(schermo.copy(meno->geometry()));
        const int largoPiu = larghezzaTratto(schermo.copy(piu->geometry()));
        std::printf("%s: minus %d px wide, plus %d px\n", passi == 0 ? "zoom 1" : "zoom 2",
                    largoMeno, largoPiu);
        EXPECT_GT(largoPiu, 0);
        EXPECT_LE(std::abs(largoMeno - largoPiu), 0.2 * largoPiu)
            << "minus " << largoMeno << " px, plus " << largoPiu << " px";
        EXPECT_EQ(meno->accessibleName(), "Segno della riga 1: -");
    }
    const QComboBox* tendina = controllo<QComboBox>("Combo1");
    EXPECT_EQ(tendina->itemText(1), "-");
}

} // namespace
} // namespace gridolo::test
