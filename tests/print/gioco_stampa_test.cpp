// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/print/MisurePagina.h"
#include "tests/print/PagineStampate.h"
#include "tests/support/GiocoVero.h"
#include "tests/support/ServerFermo.h"
#include "tests/window/MisureSchermo.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QPageSize>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace gridolo::test {
namespace {

// Window coordinates below a menu bar of any usual height: a corner holding the board but
// not the captions under it, both in the window and, from the client area's corner, on the
// sheet.
const QRect tabellone(0, 0, 345, 290);
constexpr int larghezzaFoglio = 577; // the sheet's width on screen
constexpr int puntiPerPollice = 150;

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

QImage fotografa(const QString& finestra);

// The built game on the test display and print queue, with the environment given.
class GiocoVero : public ::testing::Test {
protected:
    void SetUp() override {
        pagine = PagineStampate::dallAmbiente();
        if (!pagine || qEnvironmentVariableIsEmpty("DISPLAY")) {
            GTEST_SKIP() << "Needs the test display and print queue (DISPLAY, "
                            "GRIDOLO_TEST_PDF_DIR): scripts/test.sh starts them.";
        }
    }
    void TearDown() override {
        gioco.kill();
        gioco.waitForFinished();
    }

    // Starts the game and waits for its window to settle, maximized.
    void apri(double scala = 1) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("QT_QPA_PLATFORM", "xcb");
        ambiente.insert("QT_SCALE_FACTOR", QString::number(scala));
        gioco.setProcessEnvironment(ambiente);
        // What the game says goes to the test's output, where a failure can be read from it.
        gioco.setProcessChannelMode(QProcess::ForwardedChannels);
        gioco.start(QStringLiteral(GRIDOLO_PROGRAMMA), {});
        finestra = finestraDelGioco();
        ASSERT_FALSE(finestra.isEmpty()) << "the game's window did not come up; " << comeSta(gioco);
    }
    void nuovoTurno() {
        esegui({"xdotool", "mousemove", "--window", finestra, QString::number(mezzoDiNuovo.x()),
                QString::number(mezzoDiNuovo.y()), "click", "1"});
        QThread::msleep(500);
    }
    // Alt+S, as the player.
    void chiediStampa() { esegui({"xdotool", "windowfocus", "--sync", finestra, "key", "alt+s"}); }
    // The same; the PDF the queue makes of it.
    QString stampa() {
        chiediStampa();
        const QString pdf = pagine->prossimoPdf();
        EXPECT_FALSE(pdf.isEmpty()) << "no page came out of the queue";
        return pdf;
    }
    // The window's size once the window manager has done with it.
    QSize dimensioni() {
        finestraDelGioco();
        const QStringList campi =
            esegui({"xdotool", "getwindowgeometry", "--shell", finestra}).split(u'\n');
        QSize d;
        for (const QString& campo : campi) {
            if (campo.startsWith("WIDTH=")) {
                d.setWidth(campo.mid(6).toInt());
            } else if (campo.startsWith("HEIGHT=")) {
                d.setHeight(campo.mid(7).toInt());
            }
        }
        return d;
    }

    std::optional<PagineStampate> pagine;
    QProcess gioco;
    QString finestra;
};

// A new turn puts the covers on the board, then the menu entry prints. What the screen
// shows is on the page only if it belongs to the sheet, which is at its true size,
// centred at the top of the printable area.
TEST_F(GiocoVero, StampaDalMenuIlTabelloneConLeCoperteSenzaIPulsanti) {
    apri();
    nuovoTurno();
    const QImage schermo = fotografa(finestra);
    const QString pdf = stampa();
    ASSERT_FALSE(schermo.isNull());
    ASSERT_FALSE(pdf.isEmpty());
    controllaFoglioVero(pdf, QPageSize(QPageSize::A4));

    const QImage foglio = PagineStampate::pagina(pdf, puntiPerPollice);
    ASSERT_FALSE(foglio.isNull());
    const QPointF angolo = foglioAtteso(QPageSize(QPageSize::A4)).topLeft() * puntiPerPollice;
    constexpr double scala = puntiPerPollice / 96.0;
    const QRect tabelloneSulFoglio((angolo + QPointF(tabellone.topLeft()) * scala).toPoint(),
                                   (QSizeF(tabellone.size()) * scala).toSize());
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

// The same turn printed maximized, restored, and in a window smaller than the sheet.
TEST_F(GiocoVero, LaStessaPaginaComunqueSiaLaFinestra) {
    apri();
    nuovoTurno();
    const QSize massimizzata = dimensioni();
    const QImage prima = PagineStampate::pagina(stampa(), puntiPerPollice);
    ASSERT_FALSE(prima.isNull());

    esegui({"wmctrl", "-i", "-r", finestra, "-b", "remove,maximized_vert,maximized_horz"});
    const QSize ripristinata = dimensioni();
    ASSERT_LT(ripristinata.width(), massimizzata.width()) << "the window was not restored";
    EXPECT_TRUE(PagineStampate::pagina(stampa(), puntiPerPollice) == prima) << "restored";

    esegui({"xdotool", "windowsize", "--sync", finestra, "300", "220"});
    ASSERT_LT(dimensioni().width(), larghezzaFoglio) << "the window hides no part of the sheet";
    EXPECT_TRUE(PagineStampate::pagina(stampa(), puntiPerPollice) == prima) << "small";
}

// Zoomed to twice the design and filling the screen, the window prints the very page it
// prints at its design size: the sheet is drawn 1:1 whatever the screen shows.
TEST_F(GiocoVero, LaStessaPaginaAdOgniIngrandimentoEASchermoIntero) {
    apri();
    nuovoTurno();
    const QSize massimizzata = dimensioni();
    const QImage prima = PagineStampate::pagina(stampa(), puntiPerPollice);
    ASSERT_FALSE(prima.isNull());

    // 1.25, 1.5, 2: the window's steps.
    esegui({"xdotool", "windowfocus", "--sync", finestra, "key", "ctrl+plus", "ctrl+plus",
            "ctrl+plus"});
    EXPECT_TRUE(stessoFoglio(PagineStampate::pagina(stampa(), puntiPerPollice), prima)) << "zoom 2";

    esegui({"xdotool", "windowfocus", "--sync", finestra, "key", "ctrl+0", "F11"});
    QDeadlineTimer attesa(10000);
    while (dimensioni().height() <= massimizzata.height() && !attesa.hasExpired()) {
        QThread::msleep(50);
    }
    ASSERT_GT(dimensioni().height(), massimizzata.height()) << "not full screen";
    EXPECT_TRUE(stessoFoglio(PagineStampate::pagina(stampa(), puntiPerPollice), prima))
        << "full screen";
}

// On a screen of two device pixels a pixel the sheet is still at its true size, all of
// it, though the maximized window shows only part of it.
TEST_F(GiocoVero, AlDoppioDeiPixelLaMisuraVera) {
    apri(2);
    const QString pdf = stampa();
    ASSERT_FALSE(pdf.isEmpty());
    controllaFoglioVero(pdf, QPageSize(QPageSize::A4));
}

// A printer whose server takes some seconds to answer is slow, not gone: the page comes
// out, and the player is told nothing.
TEST_F(GiocoVero, UnaStampanteLentaStampaSenzaAvvisi) {
    const pid_t cupsd = ServerFermo::pidDa("GRIDOLO_TEST_CUPSD_PID");
    if (cupsd == 0) {
        GTEST_SKIP() << "GRIDOLO_TEST_CUPSD_PID unset: scripts/test-services.sh exports it";
    }
    apri();
    {
        const ServerFermo fermo(cupsd);
        chiediStampa();
        QThread::sleep(5);
    }
    EXPECT_FALSE(pagine->prossimoPdf().isEmpty()) << "no page came out of the queue";
    EXPECT_EQ(esegui({"xdotool", "search", "--onlyvisible", "--name", "^Gridolo$"}), "")
        << "a message box for a printer that was only slow";
}

QImage fotografa(const QString& finestra) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("schermo.png");
    esegui({"import", "-window", finestra, file});
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

} // namespace
} // namespace gridolo::test
