// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/StampantePredefinita.h"
#include "tests/print/AttesaEsito.h"
#include "tests/print/ConCodaDiProva.h"
#include "tests/print/MisurePagina.h"
#include "tests/print/PagineStampate.h"
#include "tests/print/SenzaServerDiStampa.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace gridolo {
namespace {

using test::attendiEsito;
using test::nonBianco;

// One pixel is two points, so the 1.5 pixels allowed on positions below are 3 points on paper.
constexpr int puntiPerPollice = 36;
const QColor rosso(0xC0, 0x00, 0x00);
const QColor blu(0x00, 0x00, 0xC0);

// Red, with a blue top-left quarter: shows scale, place and orientation.
Foglio bandiera(QSize dimensioni, const QColor& sfondo = rosso) {
    QImage immagine(dimensioni, QImage::Format_RGB32);
    immagine.fill(sfondo);
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before the return copies it.
    QPainter(&immagine).fillRect(0, 0, dimensioni.width() / 2, dimensioni.height() / 2, blu);
    // The size in inches at 96 pixels each: 792 by 532 pixels ask for 8.25 by about 5.54 inches.
    return {immagine, QSizeF(dimensioni) / 96};
}

// Allows for the small colour shifts of printing and rendering. Red and blue here differ by 192 in
// two channels, so no colour can be near both.
bool vicino(QColor visto, QColor atteso) {
    return std::abs(visto.red() - atteso.red()) < 40 &&
           std::abs(visto.green() - atteso.green()) < 40 &&
           std::abs(visto.blue() - atteso.blue()) < 40;
}

// The printable area the default queue offers, in pixels of the rendered page.
QRectF areaStampabile() {
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPrinterName(QPrinterInfo::defaultPrinterName());
    // Measured from the page's top left corner, like the pixels of the rendered page. At 36 pixels
    // an inch the scale is 0.5, so a margin of 18 points becomes 9 pixels.
    const QRectF punti = stampante.pageLayout().paintRect(QPageLayout::Point);
    const double scala = puntiPerPollice / 72.0;
    return {punti.x() * scala, punti.y() * scala, punti.width() * scala, punti.height() * scala};
}

class SuCodaDiProva : public test::ConCodaDiProva<> {
protected:
    StampantePredefinita stampante;
};

struct Forma {
    const char* nome;
    QSize dimensioni;
    // GoogleTest finds this by argument lookup and shows the row's name in its messages, in place
    // of the raw bytes.
    friend void PrintTo(const Forma& forma, std::ostream* os) { *os << forma.nome; }
};

class PaginaStampata : public SuCodaDiProva, public ::testing::WithParamInterface<Forma> {};

TEST_P(PaginaStampata, AllaMisuraVeraOStrettaNellAreaStampabileInAltoAlCentro) {
    const QSize dimensioni = GetParam().dimensioni;

    const test::Risposta risposta =
        attendiEsito(stampante, [&] { stampante.stampa(bandiera(dimensioni)); });
    ASSERT_TRUE(risposta.arrivata);
    ASSERT_EQ(risposta.errore, std::nullopt);
    const QImage pagina = pagine->prossima(puntiPerPollice);
    ASSERT_FALSE(pagina.isNull()) << "no PDF came out of the queue";

    const QRectF stampabile = areaStampabile();
    const QRect immagine = nonBianco(pagina);
    ASSERT_FALSE(immagine.isEmpty());
    EXPECT_NEAR(immagine.top(), stampabile.top(), 1.5);
    EXPECT_NEAR(immagine.center().x(), stampabile.center().x(), 1.5);
    // At the size it asks for, but no wider or taller than the printable area.
    const QSizeF vero = QSizeF(dimensioni) / 96 * puntiPerPollice;
    // The smallest ratio wins, so both sides shrink alike, and the 1.0 keeps a small picture from
    // being enlarged. The wide form is 297 pixels across: on an area 270 wide the scale is about
    // 0.91, and its height goes from 199.5 to about 181.
    const double scala =
        std::min({1.0, stampabile.width() / vero.width(), stampabile.height() / vero.height()});
    EXPECT_NEAR(immagine.width(), vero.width() * scala, 2);
    EXPECT_NEAR(immagine.height(), vero.height() * scala, 2);
    // Takes fractions of the picture found on the page, not of the page, so the samples fall in
    // the middle of each quarter at any scale, away from the blended edges.
    const auto colore = [&](double x, double y) {
        return pagina.pixelColor(immagine.left() + int(x * immagine.width()),
                                 immagine.top() + int(y * immagine.height()));
    };
    EXPECT_TRUE(vicino(colore(0.25, 0.25), blu)) << colore(0.25, 0.25).name().toStdString();
    EXPECT_TRUE(vicino(colore(0.75, 0.75), rosso)) << colore(0.75, 0.75).name().toStdString();
    // The third sample tells a turned or mirrored page apart: a left-right mirror would bring the
    // blue quarter here.
    EXPECT_TRUE(vicino(colore(0.75, 0.25), rosso)) << colore(0.75, 0.25).name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forme, PaginaStampata,
                         ::testing::Values(Forma{"larga", {792, 532}}, Forma{"alta", {200, 600}}),
                         [](const auto& info) { return info.param.nome; });

// A queue that cannot take the page: the user is told, in place of a silent success.
struct Guasto {
    const char* nome;
    // The program comes first, then its arguments.
    QStringList guasta; // "CODA" stands for the queue's name
    QStringList ripara;
    const char* messaggio;
    friend void PrintTo(const Guasto& guasto, std::ostream* os) { *os << guasto.nome; }
};

class CodaGuasta : public SuCodaDiProva, public ::testing::WithParamInterface<Guasto> {
protected:
    void SetUp() override {
        SuCodaDiProva::SetUp();
        // A skip in the base SetUp returns only from that function, so it must be asked about here
        // before touching a queue.
        if (!IsSkipped()) {
            esegui(GetParam().guasta);
        }
    }
    // Runs even when the test body has failed, so the queue is put right before the next row uses
    // it.
    void TearDown() override {
        if (!IsSkipped()) {
            esegui(GetParam().ripara);
        }
    }

    // Takes a copy, since the words are changed here and the row is needed intact. It returns void
    // because ASSERT_EQ leaves with a bare return.
    static void esegui(QStringList comando) {
        // Replaces the text anywhere in a word, so no other word of a command may contain it.
        comando.replaceInStrings(QStringLiteral("CODA"), QPrinterInfo::defaultPrinterName());
        const QString programma = comando.takeFirst();
        // Waits for the command to end. One that cannot start or crashes gives a negative number,
        // so it fails here as well. When this fails during SetUp, GoogleTest does not run the test
        // body.
        ASSERT_EQ(QProcess::execute(programma, comando), 0) << programma.toStdString();
    }
};

TEST_P(CodaGuasta, LoDiceInveceDiStampare) {
    const std::optional<QString> errore = attendiEsito(stampante, [&] {
                                              stampante.stampa(bandiera({300, 200}));
                                          }).errore;
    // Stops here when there is no error, since the lines below read through the optional.
    ASSERT_TRUE(errore.has_value());
    EXPECT_TRUE(errore->contains(QString::fromUtf8(GetParam().messaggio))) << errore->toStdString();
    EXPECT_TRUE(errore->contains(QPrinterInfo::defaultPrinterName())) << errore->toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Guasti, CodaGuasta,
    ::testing::Values(
        Guasto{"in_pausa", {"cupsdisable", "CODA"}, {"cupsenable", "CODA"}, "in pausa"},
        Guasto{"non_accetta", {"cupsreject", "CODA"}, {"cupsaccept", "CODA"}, "non accetta lavori"},
        Guasto{"utente_escluso",
               {"lpadmin", "-p", "CODA", "-u", "allow:nessunaltro"},
               {"lpadmin", "-p", "CODA", "-u", "allow:all"},
               "ha rifiutato il lavoro"}),
    [](const auto& info) { return info.param.nome; });

// A job as a program without a window gives it: one page of one colour.
class PaginaDiUnColore final : public LavoroDiStampa {
public:
    explicit PaginaDiUnColore(QColor colore) : colore_(colore) {}
    void prepara(QPrinter&, const QPrinterInfo&) override {}
    void dipingi(QPainter& pittore, QPrinter&) override {
        // Fills the whole viewport, so the pixel at the page's centre is enough to tell which job
        // it came from.
        pittore.fillRect(pittore.viewport(), colore_);
    }

private:
    QColor colore_;
};

// Two jobs asked at once: both answered in order, both printed, each once.
TEST_F(SuCodaDiProva, DueLavoriInFilaEsconoEntrambiUnaVoltaSola) {
    std::vector<std::optional<QString>> esiti;
    QObject::connect(&stampante, &Stampante::esito,
                     [&](const std::optional<QString>& errore) { esiti.push_back(errore); });
    stampante.accoda(std::make_unique<PaginaDiUnColore>(rosso));
    stampante.accoda(std::make_unique<PaginaDiUnColore>(blu));
    const QDeadlineTimer scadenza(40000);
    // The test has no running event loop, so it handles events itself until both answers are in.
    // If time runs out the list stays short and the comparison below fails.
    while (esiti.size() < 2 && !scadenza.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_EQ(esiti, (std::vector<std::optional<QString>>{std::nullopt, std::nullopt}));

    std::vector<QColor> colori;
    for (int i = 0; i < 2; ++i) {
        // Each call remembers the file it returns, so the second cannot give the first page again.
        const QImage pagina = pagine->prossima(puntiPerPollice);
        ASSERT_FALSE(pagina.isNull()) << "page " << i + 1 << " did not come out";
        colori.push_back(pagina.pixelColor(pagina.rect().center()));
    }
    // Files are taken as they are found in the folder, which need not be the order of the jobs, so
    // either page may be the red one. Exactly one must be: two red pages give true != true, which
    // fails.
    EXPECT_TRUE(vicino(colori[0], rosso) != vicino(colori[1], rosso));
    EXPECT_TRUE(vicino(colori[0], blu) != vicino(colori[1], blu));
    // Nothing should come, so a good run spends this whole wait; hence 3 seconds and not the
    // default 20.
    EXPECT_TRUE(pagine->prossima(puntiPerPollice, 3000).isNull()) << "a job came out twice";
}

// No print server at all: there is no default printer to print on.
TEST(SenzaServerDiStampa, DiceCheNonCeStampante) {
    // Declared before the printer, so the address is already changed when the printer is made, and
    // is put back only after the printer is destroyed.
    const test::SenzaServerDiStampa senzaServer;
    StampantePredefinita stampante;
    const std::optional<QString> errore = attendiEsito(stampante, [&] {
                                              stampante.stampa(bandiera({300, 200}));
                                          }).errore;

    ASSERT_TRUE(errore.has_value());
    EXPECT_TRUE(errore->contains(QStringLiteral("stampante predefinita"))) << errore->toStdString();
}

} // namespace
} // namespace gridolo
