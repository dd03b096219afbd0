// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/StampantePredefinita.h"
#include "tests/print/PagineStampate.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <cups/cups.h>
#include <gtest/gtest.h>

namespace gridolo {
namespace {

using test::PagineStampate;

constexpr int puntiPerPollice = 36;
const QColor rosso(0xC0, 0x00, 0x00);
const QColor blu(0x00, 0x00, 0xC0);

// Red, with a blue child over its top-left quarter: shows scale, place and orientation.
class Bandiera : public QWidget {
public:
    explicit Bandiera(QSize dimensioni) {
        resize(dimensioni);
        colora(*this, rosso);
        auto* quarto = new QWidget(this);
        quarto->setGeometry(0, 0, dimensioni.width() / 2, dimensioni.height() / 2);
        colora(*quarto, blu);
        show();
    }

private:
    static void colora(QWidget& w, const QColor& colore) {
        QPalette tavolozza = w.palette();
        tavolozza.setColor(QPalette::Window, colore);
        w.setPalette(tavolozza);
        w.setAutoFillBackground(true);
    }
};

bool vicino(QColor visto, QColor atteso) {
    return std::abs(visto.red() - atteso.red()) < 40 &&
           std::abs(visto.green() - atteso.green()) < 40 &&
           std::abs(visto.blue() - atteso.blue()) < 40;
}

QRect nonBianco(const QImage& pagina) {
    QRect riquadro;
    for (int y = 0; y < pagina.height(); ++y) {
        for (int x = 0; x < pagina.width(); ++x) {
            if (qGray(pagina.pixel(x, y)) < 230) {
                riquadro |= QRect(x, y, 1, 1);
            }
        }
    }
    return riquadro;
}

// The printable area the default queue offers, in pixels of the rendered page.
QRectF areaStampabile() {
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPrinterName(QPrinterInfo::defaultPrinterName());
    const QRectF punti = stampante.pageLayout().paintRect(QPageLayout::Point);
    const double scala = puntiPerPollice / 72.0;
    return {punti.x() * scala, punti.y() * scala, punti.width() * scala, punti.height() * scala};
}

class SuCodaDiProva : public ::testing::Test {
protected:
    void SetUp() override {
        pagine = PagineStampate::dallAmbiente();
        if (!pagine) {
            GTEST_SKIP() << "No test print queue (GRIDOLO_TEST_PDF_DIR unset); scripts/test.sh "
                            "starts one.";
        }
    }

    std::optional<PagineStampate> pagine;
    StampantePredefinita stampante;
};

struct Forma {
    const char* nome;
    QSize dimensioni;
    friend void PrintTo(const Forma& forma, std::ostream* os) { *os << forma.nome; }
};

class PaginaStampata : public SuCodaDiProva, public ::testing::WithParamInterface<Forma> {};

TEST_P(PaginaStampata, RiempieLAreaStampabileInAltoAlCentro) {
    const QSize dimensioni = GetParam().dimensioni;
    Bandiera area(dimensioni);

    ASSERT_EQ(stampante.stampa(area), std::nullopt);
    const QImage pagina = pagine->prossima(puntiPerPollice);
    ASSERT_FALSE(pagina.isNull()) << "no PDF came out of the queue";

    const QRectF stampabile = areaStampabile();
    const QRect immagine = nonBianco(pagina);
    ASSERT_FALSE(immagine.isEmpty());
    EXPECT_NEAR(immagine.top(), stampabile.top(), 1.5);
    EXPECT_NEAR(immagine.center().x(), stampabile.center().x(), 1.5);
    const double rapporto = double(dimensioni.width()) / dimensioni.height();
    EXPECT_NEAR(double(immagine.width()) / immagine.height(), rapporto, 0.03 * rapporto);
    // The side that runs out first spans the whole printable area.
    if (rapporto > stampabile.width() / stampabile.height()) {
        EXPECT_NEAR(immagine.width(), stampabile.width(), 2);
    } else {
        EXPECT_NEAR(immagine.height(), stampabile.height(), 2);
    }
    const auto colore = [&](double x, double y) {
        return pagina.pixelColor(immagine.left() + int(x * immagine.width()),
                                 immagine.top() + int(y * immagine.height()));
    };
    EXPECT_TRUE(vicino(colore(0.25, 0.25), blu)) << colore(0.25, 0.25).name().toStdString();
    EXPECT_TRUE(vicino(colore(0.75, 0.75), rosso)) << colore(0.75, 0.75).name().toStdString();
    EXPECT_TRUE(vicino(colore(0.75, 0.25), rosso)) << colore(0.75, 0.25).name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forme, PaginaStampata,
                         ::testing::Values(Forma{"larga", {792, 532}}, Forma{"alta", {200, 600}}),
                         [](const auto& info) { return info.param.nome; });

// A queue that cannot take the page: the user is told, in place of a silent success.
struct Guasto {
    const char* nome;
    QStringList guasta; // "CODA" stands for the queue's name
    QStringList ripara;
    const char* messaggio;
    friend void PrintTo(const Guasto& guasto, std::ostream* os) { *os << guasto.nome; }
};

class CodaGuasta : public SuCodaDiProva, public ::testing::WithParamInterface<Guasto> {
protected:
    void SetUp() override {
        SuCodaDiProva::SetUp();
        if (!IsSkipped()) {
            esegui(GetParam().guasta);
        }
    }
    void TearDown() override {
        if (!IsSkipped()) {
            esegui(GetParam().ripara);
        }
    }

    static void esegui(QStringList comando) {
        comando.replaceInStrings(QStringLiteral("CODA"), QPrinterInfo::defaultPrinterName());
        const QString programma = comando.takeFirst();
        ASSERT_EQ(QProcess::execute(programma, comando), 0) << programma.toStdString();
    }
};

TEST_P(CodaGuasta, LoDiceInveceDiStampare) {
    Bandiera area({300, 200});
    const std::optional<QString> errore = stampante.stampa(area);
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

// No print server at all: there is no default printer to print on.
TEST(SenzaServerDiStampa, DiceCheNonCeStampante) {
    QTemporaryDir vuota;
    cupsSetServer(vuota.filePath(QStringLiteral("cups.sock")).toUtf8().constData());
    Bandiera area({300, 200});
    const std::optional<QString> errore = StampantePredefinita().stampa(area);
    cupsSetServer(nullptr);

    ASSERT_TRUE(errore.has_value());
    EXPECT_TRUE(errore->contains(QStringLiteral("stampante predefinita"))) << errore->toStdString();
}

} // namespace
} // namespace gridolo
