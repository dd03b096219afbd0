// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/print/MisurePagina.h"

#include "tests/print/PagineStampate.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace gridolo::test {

namespace {

// The board's lines and their places on the window's design, in twips.
constexpr double twipsPerPollice = 1440;
// 4800 twips are 3.33 inches, or 1000 pixels on a page rendered at 300 per inch.
constexpr double lunghezzaLinea1 = 5040 - 240;
// Line1 runs across from x 240 to 5040 at y 3000; Line2 runs down from y 840 to 3720 at x 3840, so
// its middle lies at 2280.
constexpr QPointF centroLinea1((240 + 5040) / 2.0, 3000);
constexpr QPointF centroLinea2(3840, (840 + 3720) / 2.0);
constexpr QSizeF regione(8655, 7455);

// The lines' dark red, as it comes back from the print queue and the renderer.
bool rossoScuro(QRgb c) {
    // A band rather than one exact colour, since rendering can shift the shade; black, white and
    // grey all fall outside it.
    return qRed(c) > 90 && qRed(c) < 170 && qGreen(c) < 50 && qBlue(c) < 50;
}

// Gives an empty string when the program exits with an error, and also when it cannot be started,
// as nothing was written then.
QString esegui(const QString& programma, const QStringList& argomenti) {
    QProcess processo;
    processo.start(programma, argomenti);
    processo.waitForFinished();
    return processo.exitCode() == 0 ? QString::fromUtf8(processo.readAllStandardOutput())
                                    : QString();
}

// The longest run of line pixels along each row (or column), and where it lies.
struct Tratto {
    int dove = 0; // the row or column
    // With fine one below inizio the length starts at 0, so the first run found replaces it.
    int inizio = 0, fine = -1;
    int lunghezza() const { return fine - inizio + 1; }
};

std::vector<Tratto> trattiPiuLunghi(const QImage& pagina, bool perRighe) {
    const int righe = perRighe ? pagina.height() : pagina.width();
    const int lungo = perRighe ? pagina.width() : pagina.height();
    std::vector<Tratto> tratti(righe);
    for (int r = 0; r < righe; ++r) {
        tratti[r].dove = r;
        int inizio = -1;
        // The index goes one past the last pixel, where linea is false, so that a run touching the
        // page's edge is closed and measured too. Of two equally long runs the first is kept.
        for (int i = 0; i <= lungo; ++i) {
            const bool linea =
                i < lungo && rossoScuro(perRighe ? pagina.pixel(i, r) : pagina.pixel(r, i));
            if (linea && inizio < 0) {
                inizio = i;
            } else if (!linea && inizio >= 0) {
                if (i - inizio > tratti[r].lunghezza()) {
                    tratti[r].inizio = inizio;
                    tratti[r].fine = i - 1;
                }
                inizio = -1;
            }
        }
    }
    return tratti;
}

// A straight line of some thickness: the rows (or columns) whose run is nearly the
// longest, their middle, and the run's length less the thickness, which the pen's square
// caps add.
struct Linea {
    double lunghezza;
    QPointF centro;
};

std::optional<Linea> linea(const QImage& pagina, bool orizzontale) {
    const std::vector<Tratto> tratti = trattiPiuLunghi(pagina, orizzontale);
    const auto massimo = std::max_element(tratti.begin(), tratti.end(), [](auto& a, auto& b) {
        return a.lunghezza() < b.lunghezza();
    });
    // A longest run under 20 pixels is taken as no line at all.
    if (massimo == tratti.end() || massimo->lunghezza() < 20) {
        return std::nullopt;
    }
    double spessore = 0, somma = 0, inizio = 0, fine = 0;
    for (const Tratto& t : tratti) {
        // Rows within a tenth of the longest run belong to the line's thickness; shorter runs
        // elsewhere on the page would pull the averages away.
        if (t.lunghezza() > massimo->lunghezza() * 0.9) {
            spessore += 1;
            somma += t.dove;
            inizio += t.inizio;
            fine += t.fine;
        }
    }
    // Three rows running from pixel 10 to 112 have a mean run of 102 + 1 = 103 pixels; less the
    // thickness of 3, the line is 100 long.
    const double lungo = (fine - inizio) / spessore + 1 - spessore;
    // The half pixel turns indices into positions on the page: pixels 10 to 112 cover 10 to 113,
    // whose middle is 61 + 0.5 = 61.5.
    const double lungoMezzo = (inizio + fine) / spessore / 2 + 0.5;
    const double traversoMezzo = somma / spessore + 0.5;
    return Linea{lungo, orizzontale ? QPointF(lungoMezzo, traversoMezzo)
                                    : QPointF(traversoMezzo, lungoMezzo)};
}

} // namespace

// Starts from a null rectangle, which a union ignores, so a blank page returns a null one.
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

std::optional<Righe> righeDelTabellone(const QImage& pagina) {
    const std::optional<Linea> linea1 = linea(pagina, true);
    const std::optional<Linea> linea2 = linea(pagina, false);
    if (!linea1 || !linea2) {
        return std::nullopt;
    }
    return Righe{linea1->lunghezza, linea1->centro, linea2->centro};
}

QString infoDelPdf(const QString& pdf) {
    return esegui(QStringLiteral("pdfinfo"), {pdf});
}

QSizeF cartaDelPdf(const QString& pdf) {
    static const QRegularExpression misura(
        QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"));
    const QRegularExpressionMatch m = misura.match(infoDelPdf(pdf));
    // Without a match the size is the invalid default one, with both sides negative, so it cannot
    // pass for real paper.
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

std::vector<QSizeF> risoluzioniDelPdf(const QString& pdf) {
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    std::vector<QSizeF> risoluzioni;
    const QStringList righe = esegui(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split(u'\n', Qt::SkipEmptyParts);
    // The first two lines are the table's headings. "object ID" fills two columns, which puts
    // x-ppi at index 12 and y-ppi at 13. If pdfimages failed there are no lines, and the result is
    // empty.
    for (const QString& riga : righe.mid(2)) {
        const QStringList campi = riga.simplified().split(u' ');
        if (campi.size() >= 14) {
            risoluzioni.emplace_back(campi[12].toDouble(), campi[13].toDouble());
        }
    }
    return risoluzioni;
}

// The answer depends on the machine's default printer, whose margins for this paper are used.
QRectF areaStampabile(const QPageSize& carta) {
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPrinterName(QPrinterInfo::defaultPrinterName());
    stampante.setPageSize(carta);
    return stampante.pageLayout().paintRect(QPageLayout::Inch);
}

QRectF foglioAtteso(const QPageSize& carta) {
    const QRectF stampabile = areaStampabile(carta);
    const QSizeF pollici = regione / twipsPerPollice;
    // The sheet is 6.01 inches wide: in a printable area from 0.25 to 8.25 inches, with its centre
    // at 4.25, it starts at about 1.245.
    return {stampabile.center().x() - pollici.width() / 2, stampabile.top(), pollici.width(),
            pollici.height()};
}

void controllaFoglioVero(const QString& pdf, const QPageSize& carta) {
    constexpr int puntiPerPollice = 300;
    const QSizeF punti = carta.size(QPageSize::Point);
    const QSizeF letta = cartaDelPdf(pdf);
    EXPECT_NEAR(letta.width(), punti.width(), 1) << "the paper of the queue";
    EXPECT_NEAR(letta.height(), punti.height(), 1) << "the paper of the queue";

    const std::vector<QSizeF> risoluzioni = risoluzioniDelPdf(pdf);
    ASSERT_FALSE(risoluzioni.empty()) << "no picture on the page";
    for (const QSizeF& r : risoluzioni) {
        EXPECT_GE(r.width(), 300);
        EXPECT_GE(r.height(), 300);
    }

    // The ASSERT lines leave only this function, so a caller goes on after a fatal failure here.
    const QImage pagina = PagineStampate::pagina(pdf, puntiPerPollice);
    ASSERT_FALSE(pagina.isNull());
    const std::optional<Righe> righe = righeDelTabellone(pagina);
    ASSERT_TRUE(righe.has_value()) << "no dividing lines on the page";
    // The tolerance of 0.03 inches is 9 pixels at this resolution.
    EXPECT_NEAR(righe->lunghezzaLinea1 / puntiPerPollice, lunghezzaLinea1 / twipsPerPollice, 0.03)
        << "Line1 at true size";

    // The sheet's corner, found from each line's middle at its design place.
    const double sinistra =
        righe->centroLinea1.x() / puntiPerPollice - centroLinea1.x() / twipsPerPollice;
    // Line2 runs down the page, so its middle fixes the height as Line1's fixes the side. Found at
    // pixel 550, it lies at 1.833 inches; less its design place of 1.583, the sheet starts 0.25
    // inches down.
    const double alto =
        righe->centroLinea2.y() / puntiPerPollice - centroLinea2.y() / twipsPerPollice;
    const QRectF stampabile = areaStampabile(carta);
    const double destra = sinistra + regione.width() / twipsPerPollice;
    // Equal gaps to the left and right of the sheet mean that it is centred, whatever the
    // printer's margins are.
    EXPECT_NEAR(sinistra - stampabile.left(), stampabile.right() - destra, 0.03)
        << "centred across the printable area";
    EXPECT_NEAR(alto, stampabile.top(), 0.03) << "at the top of the printable area";
}

} // namespace gridolo::test
