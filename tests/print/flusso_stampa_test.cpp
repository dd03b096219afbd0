// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/StampantePredefinita.h"
#include "tests/print/SenzaServerDiStampa.h"
#include "tests/window/FinestraDiProva.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLayout>

namespace gridolo::test {
namespace {

// What the player sees of one control.
struct Vista {
    QString nome;
    bool nascosto;
    bool abilitato;
    QRect posto;
    QString testo;
    int voci;
    bool operator==(const Vista&) const = default;
    friend void PrintTo(const Vista& v, std::ostream* os) {
        *os << v.nome.toStdString() << (v.nascosto ? " hidden" : " shown")
            << (v.abilitato ? "" : " disabled") << " '" << v.testo.toStdString() << "' " << v.voci
            << " entries at " << v.posto.x() << "," << v.posto.y();
    }
};

std::vector<Vista> vistaDi(const QWidget& area) {
    std::vector<Vista> vista;
    for (const QWidget* w : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* combo = qobject_cast<const QComboBox*>(w);
        vista.push_back({w->objectName(), w->isHidden(), w->isEnabled(), w->geometry(),
                         combo ? combo->currentText() : w->property("text").toString(),
                         combo ? combo->count() : 0});
    }
    return vista;
}

const QStringList nonStampati = {"INVIO", "nuovo", "Label7", "Label8", "Label9", "Label10"};

// The window as `prima`, with the operator box emptied and the six controls shown.
std::vector<Vista> conComboVuota(std::vector<Vista> prima) {
    for (Vista& v : prima) {
        if (v.nome == "Combo1") {
            v.testo.clear();
            v.voci = 0;
        }
        if (nonStampati.contains(v.nome)) {
            v.nascosto = false;
        }
    }
    return prima;
}

struct Momento {
    const char* nome;
    bool dopoUnTurno;
    friend void PrintTo(const Momento& m, std::ostream* os) { *os << m.nome; }
};

class Stampa : public FinestraDiProva, public ::testing::WithParamInterface<Momento> {
protected:
    void SetUp() override {
        apri(Copione().schema(tuttePiu).schema(conMeno).nascosti(4, 0));
        // Laid out as on screen, so the sheet taken without showing the window has its size.
        form->layout()->activate();
        if (GetParam().dopoUnTurno) {
            controllo<QAbstractButton>("nuovo")->click();
        }
        area = areaClient();
        prima = vistaDi(*area);
    }
    void stampa() { form->findChild<QAction*>("mnusttampa")->trigger(); }

    QWidget* area = nullptr;
    std::vector<Vista> prima;
};

// The page gets the sheet alone; afterwards the window is as before but for the emptied
// operator box, with the score and the legend shown and INVIO as enabled as it was.
TEST_P(Stampa, StampaIlFoglioERestituisceLaStessaFinestra) {
    stampa();

    ASSERT_EQ(stampante.stampati, 1u);
    EXPECT_TRUE(stampante.ultimo.immagine == fotoSenza(*area, nonStampati));
    EXPECT_EQ(vistaDi(*area), conComboVuota(prima));
    EXPECT_EQ(controllo<QLabel>("Label8")->text(), "Punteggio =");
    EXPECT_EQ(controllo<QLabel>("Label7")->text(), "0");
}

INSTANTIATE_TEST_SUITE_P(Form1, Stampa,
                         ::testing::Values(Momento{"PrimaDelPrimoTurno", false},
                                           Momento{"DuranteUnTurno", true}),
                         [](const auto& info) { return info.param.nome; });

// No print server: the player is told so in a box, and the window comes back whole.
class SenzaStampante : public FinestraDiProva {
protected:
    SenzaServerDiStampa senzaServer; // before the printer, whose worker reads it
    StampantePredefinita vera;
};

TEST_F(SenzaStampante, AvvisoEFinestraRimessaAPosto) {
    fonte = std::make_unique<FonteScriptata>(Copione().schema(tuttePiu).estrazioni());
    form = std::make_unique<Form1>(*fonte, suoni, vera);
    const std::vector<Vista> prima = vistaDi(*areaClient());

    LettoreAvviso avviso;
    form->findChild<QAction*>("mnusttampa")->trigger();
    EXPECT_EQ(vistaDi(*areaClient()), conComboVuota(prima)) << "whole before the answer";

    ASSERT_TRUE(avviso.attendi(20000));
    EXPECT_EQ(avviso.titolo, "Gridolo");
    EXPECT_TRUE(avviso.testo.contains("stampante predefinita")) << avviso.testo.toStdString();
    EXPECT_EQ(vistaDi(*areaClient()), conComboVuota(prima));
}

} // namespace
} // namespace gridolo::test
