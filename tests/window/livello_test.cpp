// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FonteSeminata.h"
#include "engine/SchemaLivello.h"
#include "tests/window/FinestraDiProva.h"
#include "window/Etichetta.h"

#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace gridolo::test {
namespace {

constexpr std::uint64_t seme = 2026;

class Livelli : public FinestraDiProva {
protected:
    void apri(const Livello& livello) {
        seminata = std::make_unique<FonteSeminata>(seme);
        form = std::make_unique<Form1>(*seminata, suoni, stampante, livello);
    }

    QAction* voce(const char* chiave) const {
        return controllo<QAction>(QStringLiteral("mnulivello_") + QString::fromLatin1(chiave));
    }

    QString numero(int k) const {
        return controllo<Etichetta>(QStringLiteral("Label1_%1").arg(k))->text();
    }

    std::unique_ptr<FonteSeminata> seminata;
};

TEST_F(Livelli, MenuBesideStampaWithFiveEntriesOneChecked) {
    apri(livelloPredefinito());
    const QList<QAction*> voci = form->menuBar()->actions();
    ASSERT_GE(voci.size(), 2);
    EXPECT_EQ(voci[0]->objectName(), "mnusttampa");
    ASSERT_NE(voci[1]->menu(), nullptr);
    EXPECT_EQ(voci[1]->text(), "&Livello");
    const QList<QAction*> livelliMenu = voci[1]->menu()->actions();
    ASSERT_EQ(livelliMenu.size(), 5);
    for (std::size_t i = 0; i < livelli().size(); ++i) {
        QAction* a = livelliMenu[static_cast<qsizetype>(i)];
        EXPECT_EQ(a->text(), QString::fromUtf8(livelli()[i].voce));
        EXPECT_TRUE(a->isCheckable());
        ASSERT_NE(a->actionGroup(), nullptr);
        EXPECT_TRUE(a->actionGroup()->isExclusive());
        EXPECT_EQ(a->isChecked(), &livelli()[i] == &livelloPredefinito());
    }
    EXPECT_EQ(form->windowTitle(), "Gridolo facile") << "the third class's window as always";
}

// A level fills the sign box that printing emptied, which then no longer says how to write
// the sign.
TEST_F(Livelli, ALevelAfterPrintingFillsTheSignBoxAgain) {
    apri(livelloPredefinito());
    auto* segni = controllo<QComboBox>("Combo1");
    controllo<QAction>("mnusttampa")->trigger();
    ASSERT_EQ(segni->count(), 0);
    ASSERT_EQ(segni->accessibleDescription(), "scrivi + o -");
    voce("seconda")->trigger();
    EXPECT_EQ(segni->count(), 2);
    EXPECT_EQ(segni->accessibleDescription(), "");
}

struct CasoScelta {
    const char* nome;
    const char* chiave;
    QStringList segni; // what the sign box offers
};

class SceltaLivello : public Livelli, public ::testing::WithParamInterface<CasoScelta> {};

// Chosen from the menu: checked, named in the caption, a new turn at that level drawn as
// the engine draws it, the sign box offering the level's signs, the score kept.
TEST_P(SceltaLivello, NewTurnAtTheLevelScoreKept) {
    const Livello& l = *trovaLivello(GetParam().chiave);
    apri(livelloPredefinito());
    voce(l.chiave)->trigger();
    controllo<QLineEdit>("Text1")->setText("1000");
    controllo<QAbstractButton>("INVIO")->click();
    voce(l.chiave)->trigger();

    for (const Livello& altro : livelli()) {
        EXPECT_EQ(voce(altro.chiave)->isChecked(), &altro == &l) << altro.chiave;
    }
    EXPECT_EQ(form->windowTitle(), &l == &livelloPredefinito()
                                       ? QString("Gridolo facile")
                                       : "Gridolo facile – Livello " + QString::fromUtf8(l.voce));
    EXPECT_EQ(controllo<Etichetta>("Label7")->text(), "-1") << "the score goes on";
    EXPECT_TRUE(controllo<QAbstractButton>("INVIO")->isEnabled());
    EXPECT_EQ(controllo<Etichetta>("Label6")->text(), "") << "a new turn";

    // Start-up at terza, then the first choice's turn, then the second's.
    FonteSeminata fonte(seme);
    Schema s;
    generaSchema(s, fonte, livelloPredefinito());
    generaSchema(s, fonte, l);
    pescaNascosti(fonte, s, l);
    interoCasuale(fonte, 1, 5); // the wrong answer's cue
    generaSchema(s, fonte, l);
    const Nascosti n = pescaNascosti(fonte, s, l);
    for (int k = 0; k < celleNumero; ++k) {
        EXPECT_EQ(numero(k), QString::number(numeroDellaCella(s, k))) << "cell " << k;
    }
    const QWidget* macchia = controllo("macchia");
    EXPECT_EQ(macchia->pos(), controllo(QStringLiteral("Label1_%1").arg(n.numNascosto))->pos());
    const QWidget* stoffa = controllo("stoffa");
    bool suUnSegno = false;
    for (int j = 0; j < celleSegno; ++j) {
        suUnSegno =
            suUnSegno || stoffa->pos() == controllo(QStringLiteral("Label2_%1").arg(j))->pos();
    }
    EXPECT_EQ(suUnSegno, l.copreSegno) << "the cloth stays by its legend at the first class";

    auto* combo = controllo<QComboBox>("Combo1");
    QStringList offerti;
    for (int i = 0; i < combo->count(); ++i) {
        offerti << combo->itemText(i);
    }
    EXPECT_EQ(offerti, GetParam().segni);
    EXPECT_EQ(combo->isEnabled(), l.copreSegno);
}

INSTANTIATE_TEST_SUITE_P(Livelli, SceltaLivello,
                         ::testing::Values(CasoScelta{"prima", "prima", {"+"}},
                                           CasoScelta{"seconda", "seconda", {"+", "-"}},
                                           CasoScelta{"terza", "terza", {"+", "-"}},
                                           CasoScelta{"quarta", "quarta", {"+", "-"}},
                                           CasoScelta{"quinta", "quinta", {"+", "-", "×"}}),
                         perNome);

// Started at a level (gridolo --livello quarta): its entry checked and its board at once.
TEST_F(Livelli, StartsAtTheLevelItIsGiven) {
    const Livello& quarta = *trovaLivello("quarta");
    apri(quarta);
    EXPECT_TRUE(voce("quarta")->isChecked());
    EXPECT_EQ(form->windowTitle(), "Gridolo facile – Livello Quarta: fino a 999");
    FonteSeminata fonte(seme);
    Schema s;
    generaSchema(s, fonte, quarta);
    for (int k = 0; k < celleNumero; ++k) {
        EXPECT_EQ(numero(k), QString::number(numeroDellaCella(s, k)));
    }
}

// At the first class the number alone is the answer, whatever the sign box holds.
TEST_F(Livelli, FirstClassAnswersWithTheNumberAlone) {
    const Livello& prima = *trovaLivello("prima");
    apri(prima);
    FonteSeminata fonte(seme);
    Schema s;
    generaSchema(s, fonte, prima);
    generaSchema(s, fonte, prima);
    const Nascosti n = pescaNascosti(fonte, s, prima);
    controllo<QAbstractButton>("nuovo")->click();
    controllo<QLineEdit>("Text1")->setText(QString::number(numeroDellaCella(s, n.numNascosto)));
    controllo<QComboBox>("Combo1")->setEditText("-");
    controllo<QAbstractButton>("INVIO")->click();
    EXPECT_EQ(controllo<Etichetta>("Label6")->text(), "Bravo!");
}

// Dark pixels of a picture: what a label's text leaves on its white ground.
int inchiostro(const QImage& immagine) {
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            n += qGray(immagine.pixel(x, y)) < 128;
        }
    }
    return n;
}

struct Rapporto {
    const char* nome;
    qreal valore;
};

class TreCifre : public Livelli, public ::testing::WithParamInterface<Rapporto> {};

// The widest number of the fourth and fifth classes in every number cell: all of its ink,
// as much as the same text drawn with room to spare, at each pixel ratio.
TEST_P(TreCifre, NumbersUpTo999FitTheirCellsUnclipped) {
    apri(*trovaLivello("quarta"));
    const qreal r = GetParam().valore;
    for (int k = 0; k < celleNumero; ++k) {
        auto* cella = controllo<Etichetta>(QStringLiteral("Label1_%1").arg(k));
        cella->scrivi(QStringLiteral("999"));
        QImage dentro(cella->size() * r, QImage::Format_RGB32);
        dentro.setDevicePixelRatio(r);
        dentro.fill(Qt::white);
        cella->render(&dentro);
        // Four cells' room on the left, where a right-aligned text would run over.
        const int margine = 4 * cella->width();
        QImage libero(QSize(margine + cella->width(), cella->height()) * r, QImage::Format_RGB32);
        libero.setDevicePixelRatio(r);
        libero.fill(Qt::white);
        QPainter pittore(&libero);
        pittore.setFont(cella->font());
        pittore.drawText(QRect(QPoint(margine, 0), cella->contentsRect().size()),
                         static_cast<int>(cella->alignment()) | Qt::TextDontClip, cella->text());
        pittore.end();
        EXPECT_GT(inchiostro(libero), 0);
        EXPECT_EQ(inchiostro(dentro), inchiostro(libero)) << "Label1_" << k << " at " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Livelli, TreCifre,
                         ::testing::Values(Rapporto{"One", 1}, Rapporto{"OneAndAHalf", 1.5},
                                           Rapporto{"Two", 2}),
                         perNome);

} // namespace
} // namespace gridolo::test
