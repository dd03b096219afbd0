// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/print/PagineStampate.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace gridolo::test {
namespace {

constexpr int attesaMs = 20000;

// Window coordinates below a menu bar of any usual height: the middle of nuovo, and a
// corner holding the board but not the captions under it.
const QPoint mezzoDiNuovo(585, 290);
const QRect tabellone(0, 0, 345, 290);

QString esegui(const QStringList& comando) {
    QProcess processo;
    processo.start(comando.first(), comando.mid(1));
    processo.waitForFinished();
    return processo.exitCode() == 0 ? QString::fromUtf8(processo.readAllStandardOutput()).trimmed()
                                    : QString();
}

// The colours of one picture or one kind of mark; a pixel counts when near any of them.
struct Tinta {
    const char* nome;
    std::vector<QRgb> colori;
    bool sulFoglio;
    bool soloNelTabellone = false;
};

int quantiDi(const QImage& immagine, const Tinta& tinta) {
    constexpr int tolleranza = 10;
    int quanti = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(immagine.constScanLine(y));
        for (int x = 0; x < immagine.width(); ++x) {
            quanti += std::any_of(tinta.colori.begin(), tinta.colori.end(), [&](QRgb c) {
                return std::abs(qRed(riga[x]) - qRed(c)) <= tolleranza &&
                       std::abs(qGreen(riga[x]) - qGreen(c)) <= tolleranza &&
                       std::abs(qBlue(riga[x]) - qBlue(c)) <= tolleranza;
            });
        }
    }
    return quanti;
}

const Tinta tinte[] = {
    {"bordo magenta di INVIO", {0xf0389f, 0xb80c78}, false},
    {"giallo-verde di INVIO", {0xe6ee4a, 0xbedc36, 0x8cc43a}, false},
    {"legno di nuovo", {0xcf8f4c, 0xd59a5a, 0xe3a867, 0xc08043}, false},
    {"macchia", {0x16162a, 0x2a2a4a}, true, true},
    {"stoffa", {0x6fa8dc}, true, true},
    {"righe", {0x800000}, true},
    {"segni del tabellone", {0xc00000}, true, true},
    {"cifre del tabellone", {0x000000}, true, true},
};

QString finestraDelGioco();
QImage fotografa(const QString& finestra);

// The built game on the test display: a new turn puts the covers on the board, then the
// menu entry prints. What the screen shows is on the page only if it belongs to the sheet.
TEST(GiocoVero, StampaDalMenuIlTabelloneConLeCoperteSenzaIPulsanti) {
    auto pagine = PagineStampate::dallAmbiente();
    if (!pagine || qEnvironmentVariableIsEmpty("DISPLAY")) {
        GTEST_SKIP() << "Needs the test display and print queue (DISPLAY, GRIDOLO_TEST_PDF_DIR): "
                        "scripts/test.sh starts them.";
    }
    QProcess gioco;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QT_QPA_PLATFORM", "xcb");
    gioco.setProcessEnvironment(ambiente);
    gioco.start(QStringLiteral(GRIDOLO_PROGRAMMA), {});
    const QString finestra = finestraDelGioco();
    ASSERT_FALSE(finestra.isEmpty()) << "the game's window did not come up";

    esegui({"xdotool", "mousemove", "--window", finestra, QString::number(mezzoDiNuovo.x()),
            QString::number(mezzoDiNuovo.y()), "click", "1"});
    QThread::msleep(500);
    const QImage schermo = fotografa(finestra);
    esegui({"xdotool", "windowfocus", "--sync", finestra, "key", "alt+s"});
    const QImage foglio = pagine->prossima(150);
    gioco.kill();
    gioco.waitForFinished();
    ASSERT_FALSE(schermo.isNull());
    ASSERT_FALSE(foglio.isNull()) << "no page came out of the queue";

    // The sheet spans the page's width, so window pixels map to the page by one scale.
    const double scala = double(foglio.width()) / schermo.width();
    const QRect tabelloneSulFoglio(tabellone.topLeft() * scala, tabellone.size() * scala);
    for (const Tinta& tinta : tinte) {
        SCOPED_TRACE(tinta.nome);
        const int sulloSchermo =
            quantiDi(tinta.soloNelTabellone ? schermo.copy(tabellone) : schermo, tinta);
        const int sulFoglio =
            quantiDi(tinta.soloNelTabellone ? foglio.copy(tabelloneSulFoglio) : foglio, tinta);
        ASSERT_GT(sulloSchermo, 20)
            << "not on screen: the colours changed, or the turn did not start";
        if (tinta.sulFoglio) {
            EXPECT_GT(sulFoglio, 20);
        } else {
            // The page is a resampled picture: where two colours meet, a blend may come
            // near a picture's colour for a pixel or two, never for a picture.
            EXPECT_LE(sulFoglio, 5);
        }
    }
}

// The window once it has settled at its maximized size.
QString finestraDelGioco() {
    const QDeadlineTimer scadenza(attesaMs);
    QString prima;
    while (!scadenza.hasExpired()) {
        const QString finestra =
            esegui({"xdotool", "search", "--onlyvisible", "--name", "^Gridolo facile$"})
                .section('\n', 0, 0);
        const QString dimensioni =
            finestra.isEmpty() ? QString() : esegui({"xdotool", "getwindowgeometry", finestra});
        if (!dimensioni.isEmpty() && dimensioni == prima) {
            return finestra;
        }
        prima = dimensioni;
        QThread::msleep(200);
    }
    return {};
}

QImage fotografa(const QString& finestra) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("schermo.png");
    esegui({"import", "-window", finestra, file});
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

} // namespace
} // namespace gridolo::test
