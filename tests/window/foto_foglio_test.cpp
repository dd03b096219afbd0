// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture that printing takes of the window: its region, size and sharpness, and that
// it is one and the same whatever the window's state and the screen's pixel ratio.
#include "disegno/TabellaControlli.h"
#include "tests/window/FinestraDiProva.h"
#include "window/FotoFoglio.h"
#include "window/Immagine.h"

#include <QAction>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace gridolo::test {
namespace {

using test::PrintTo; // so the rows below find it

// Twips: the right edge of Label6, the bottom edge of stoffa at its legend place.
constexpr QSize regioneAttesa(8655, 7455);

TEST(RegioneFoglio, VaDalloSpigoloAiBordiDeiControlliStampati) {
    const Riquadro regione = regioneFoglio();
    EXPECT_EQ(QRect(regione.sinistra, regione.alto, regione.larghezza, regione.altezza),
              QRect(QPoint(0, 0), regioneAttesa));
}

class Foto : public FinestraDiProva {
protected:
    // The picture as printing takes it, a turn under way so the covers lie on the board.
    Foglio scatta(bool mostrata = false) {
        apri(Copione().schema(tuttePiu).schema(conMeno).nascosti(4, 0));
        if (mostrata) {
            form->show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        }
        controllo<QAbstractButton>("nuovo")->click();
        controllo<QAction>("mnusttampa")->trigger();
        EXPECT_EQ(stampante.stampati, 1u);
        return stampante.ultimo;
    }
};

TEST_F(Foto, HaLaMisuraVeraEAlmenoTrecentoPuntiPerPollice) {
    const Foglio foglio = scatta();
    EXPECT_DOUBLE_EQ(foglio.pollici.width(), regioneAttesa.width() / 1440.0);
    EXPECT_DOUBLE_EQ(foglio.pollici.height(), regioneAttesa.height() / 1440.0);
    EXPECT_GE(foglio.immagine.width() / foglio.pollici.width(), 300);
    EXPECT_GE(foglio.immagine.height() / foglio.pollici.height(), 300);
}

// Each cover is its vector picture drawn at paper's fineness, not the screen's copy blown
// up: wherever the picture is opaque, the sheet shows exactly it.
TEST_F(Foto, LeCoperteSonoNitide) {
    const Foglio foglio = scatta();
    constexpr double scala = 300.0 / 96; // the picture's dots an inch over the screen's
    for (const char* nome : {"macchia", "stoffa"}) {
        SCOPED_TRACE(nome);
        const QRect posto = controllo<Immagine>(nome)->geometry();
        QImage attesa(foglio.immagine.size(), QImage::Format_ARGB32_Premultiplied);
        attesa.fill(Qt::transparent);
        attesa.setDevicePixelRatio(scala);
        QPainter pittore(&attesa);
        QSvgRenderer(QStringLiteral(":/immagini/%1.svg").arg(nome)).render(&pittore, posto);
        pittore.end();

        int peggiore = 0;
        int confrontati = 0;
        const QRect inPunti(posto.topLeft() * scala, posto.size() * scala);
        for (int y = inPunti.top(); y <= inPunti.bottom(); ++y) {
            for (int x = inPunti.left(); x <= inPunti.right(); ++x) {
                const QRgb a = attesa.pixel(x, y);
                if (qAlpha(a) != 255) {
                    continue;
                }
                const QRgb v = foglio.immagine.pixel(x, y);
                peggiore =
                    std::max({peggiore, std::abs(qRed(a) - qRed(v)),
                              std::abs(qGreen(a) - qGreen(v)), std::abs(qBlue(a) - qBlue(v))});
                ++confrontati;
            }
        }
        EXPECT_GT(confrontati, inPunti.width() * inPunti.height() / 3);
        EXPECT_LE(peggiore, 8);
    }
}

// The number box has the keyboard focus as the player left it, but its caret, which
// blinks, is not on paper; the box keeps the focus.
TEST_F(Foto, LaCasellaVuotaRestaVuotaSenzaIlCursore) {
    const Foglio foglio = scatta(true);
    auto* casella = controllo<QLineEdit>("Text1");
    ASSERT_TRUE(casella->hasFocus());
    ASSERT_TRUE(casella->text().isEmpty());
    constexpr double scala = 300.0 / 96;
    // Inside the frame, which the focus may tint.
    const QRect dentro = casella->geometry().adjusted(4, 4, -4, -4);
    const QImage interno =
        foglio.immagine.copy(QRect(dentro.topLeft() * scala, dentro.size() * scala));
    const QRgb fondo = casella->palette().color(QPalette::Base).rgb();
    int diversi = 0;
    for (int y = 0; y < interno.height(); ++y) {
        for (int x = 0; x < interno.width(); ++x) {
            diversi += interno.pixel(x, y) != fondo;
        }
    }
    EXPECT_EQ(diversi, 0);
    EXPECT_TRUE(casella->hasFocus());
}

// One window in one state on a screen of one pixel ratio, in a process of its own (the
// ratio is the screen's, fixed as the program starts).
struct Finestra {
    const char* nome;
    const char* stato;
    double rapporto;
};

struct Scatto {
    QImage immagine;
    QSize area; // the client area's size in pixels
};

Scatto scattaIn(const Finestra& finestra) {
    static QTemporaryDir cartella;
    const QString schermo = cartella.filePath(QStringLiteral("schermo-%1.json").arg(finestra.nome));
    QFile json(schermo);
    if (!json.open(QIODevice::WriteOnly)) {
        return {};
    }
    json.write(QStringLiteral(R"({"screens":[{"name":"s","x":0,"y":0,"width":1280,"height":1024,)"
                              R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":%1}]})")
                   .arg(finestra.rapporto)
                   .toUtf8());
    json.close();

    const QString png = cartella.filePath(QStringLiteral("%1.png").arg(finestra.nome));
    QProcess scatta;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"),
                    QStringLiteral("offscreen:configfile=") + schermo);
    scatta.setProcessEnvironment(ambiente);
    scatta.start(QStringLiteral(GRIDOLO_SCATTA_FOGLIO), {QString::fromLatin1(finestra.stato), png});
    if (!scatta.waitForFinished(60000) || scatta.exitCode() != 0) {
        ADD_FAILURE() << scatta.readAllStandardError().toStdString();
        return {};
    }
    const QStringList uscita = QString::fromUtf8(scatta.readAllStandardOutput()).split(u' ');
    if (uscita.size() != 4) {
        ADD_FAILURE() << "unexpected output: " << uscita.join(u' ').toStdString();
        return {};
    }
    return {QImage(png), QSize(uscita[2].toInt(), uscita[3].toInt())};
}

class StessaFoto : public ::testing::TestWithParam<Finestra> {
protected:
    static const Scatto& riferimento() {
        static const Scatto scatto = scattaIn({"riferimento", "normale", 1});
        return scatto;
    }
};

TEST_P(StessaFoto, ComeQuellaDellaFinestraAllaSuaMisura) {
    const Scatto scatto = scattaIn(GetParam());
    ASSERT_FALSE(riferimento().immagine.isNull());
    ASSERT_FALSE(scatto.immagine.isNull());
    const QSize progetto = inPixel(Riquadro{0, 0, 11880, 7980}).size();
    const QSize regione = inPixel(regioneFoglio()).size();
    const std::string_view stato = GetParam().stato;
    if (stato == "massimizzata") {
        EXPECT_TRUE(scatto.area.width() > progetto.width() &&
                    scatto.area.height() > progetto.height())
            << "the window did not grow";
    } else if (stato == "piccola") {
        EXPECT_TRUE(scatto.area.width() < regione.width() &&
                    scatto.area.height() < regione.height())
            << "the window does not hide part of the sheet";
    }
    EXPECT_TRUE(scatto.immagine == riferimento().immagine);
}

INSTANTIATE_TEST_SUITE_P(Finestre, StessaFoto,
                         ::testing::Values(Finestra{"massimizzata", "massimizzata", 1},
                                           Finestra{"piccola", "piccola", 1},
                                           Finestra{"rapporto_1_5", "normale", 1.5},
                                           Finestra{"rapporto_2_massimizzata", "massimizzata", 2},
                                           Finestra{"rapporto_2_piccola", "piccola", 2}),
                         perNome);

} // namespace
} // namespace gridolo::test
