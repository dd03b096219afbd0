// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// How the worksheet's picture is laid on the page: on a picture of a printable area, and
// printed from the window on the test print queue, on each paper it may be set to.
#include "print/Impaginazione.h"
#include "print/StampantePredefinita.h"
#include "tests/print/AttesaEsito.h"
#include "tests/print/ConCodaDiProva.h"
#include "tests/print/MisurePagina.h"
#include "tests/window/FinestraDiProva.h"

#include <QAction>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>

namespace gridolo::test {
namespace {

using test::PrintTo; // so the rows below find it

constexpr QSizeF regione(8655 / 1440.0, 7455 / 1440.0); // inches

// Blue with a red top-left quarter, so scale, place and orientation all show.
Foglio bandiera() {
    QImage immagine(1804, 1554, QImage::Format_RGB32);
    immagine.fill(Qt::blue);
    QPainter(&immagine).fillRect(0, 0, 902, 777, Qt::red);
    return {immagine, regione};
}

struct Area {
    const char* nome;
    QSizeF pollici; // the printable area
    double scala;   // the sheet's, on it
};

constexpr double mm = 1 / 25.4;
constexpr double margini = 2 * 3.5 * mm;

class Disposizione : public ::testing::TestWithParam<Area> {};

TEST_P(Disposizione, AllaMisuraVeraOPiuPiccoloSeNonCiStaCentratoInAlto) {
    constexpr int puntiPerPollice = 100;
    QImage pagina((GetParam().pollici * puntiPerPollice).toSize(), QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter pittore(&pagina);
    disegnaFoglio(pittore, puntiPerPollice, bandiera());
    pittore.end();

    const QRect foglio = nonBianco(pagina);
    const QSizeF atteso = regione * puntiPerPollice * GetParam().scala;
    EXPECT_NEAR(foglio.width(), atteso.width(), 1);
    EXPECT_NEAR(foglio.height(), atteso.height(), 1);
    EXPECT_EQ(foglio.top(), 0);
    EXPECT_NEAR(foglio.left(), pagina.width() - 1 - foglio.right(), 1);
    const auto colore = [&](double x, double y) {
        return pagina.pixelColor(foglio.left() + int(x * foglio.width()),
                                 foglio.top() + int(y * foglio.height()));
    };
    EXPECT_EQ(colore(0.25, 0.25), QColor(Qt::red));
    EXPECT_EQ(colore(0.75, 0.25), QColor(Qt::blue));
    EXPECT_EQ(colore(0.25, 0.75), QColor(Qt::blue));
}

INSTANTIATE_TEST_SUITE_P(Aree, Disposizione,
                         ::testing::Values(Area{"A4", {210 * mm - margini, 297 * mm - margini}, 1},
                                           Area{"Letter", {8.5 - margini, 11 - margini}, 1},
                                           Area{"stretta", {5.5, 10}, 5.5 / regione.width()},
                                           Area{"bassa", {8, 4}, 4 / regione.height()},
                                           Area{"piccola", {3, 3}, 3 / regione.width()}),
                         perNome);

// The test print queue, set to each paper in turn and put back to A4 afterwards.
struct Carta {
    const char* nome;
    const char* opzione; // the queue's PageSize
    QPageSize::PageSizeId misura;
};

class SuCarta : public ConCodaDiProva<FinestraDiProva>,
                public ::testing::WithParamInterface<Carta> {
protected:
    void SetUp() override {
        ConCodaDiProva::SetUp();
        if (!IsSkipped()) {
            imposta(GetParam().opzione);
        }
    }
    void TearDown() override {
        if (pagine) {
            imposta("A4");
        }
    }
    static void imposta(const char* carta) {
        ASSERT_EQ(
            QProcess::execute(QStringLiteral("lpadmin"),
                              {QStringLiteral("-p"), QPrinterInfo::defaultPrinterName(),
                               QStringLiteral("-o"), QStringLiteral("PageSize=%1").arg(carta)}),
            0);
    }

    StampantePredefinita vera;
};

// The window's sheet, printed from its menu entry by the real printer.
TEST_P(SuCarta, IlFoglioEAllaMisuraVeraSullaCartaDellaCoda) {
    ASSERT_EQ(QPrinterInfo::defaultPrinter().defaultPageSize().id(), GetParam().misura);
    fonte = std::make_unique<FonteScriptata>(
        Copione().schema(tuttePiu).schema(conMeno).nascosti(4, 0).estrazioni());
    form = std::make_unique<Form1>(*fonte, suoni, vera);
    controllo<QAbstractButton>("nuovo")->click();

    const Risposta risposta =
        attendiEsito(vera, [&] { controllo<QAction>("mnusttampa")->trigger(); });
    ASSERT_TRUE(risposta.arrivata);
    ASSERT_EQ(risposta.errore, std::nullopt);
    const QString pdf = pagine->prossimoPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF came out of the queue";
    controllaFoglioVero(pdf, QPageSize(GetParam().misura));
}

INSTANTIATE_TEST_SUITE_P(Carte, SuCarta,
                         ::testing::Values(Carta{"A4", "A4", QPageSize::A4},
                                           Carta{"Letter", "Letter", QPageSize::Letter}),
                         perNome);

} // namespace
} // namespace gridolo::test
