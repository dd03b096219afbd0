// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// The game with a server that has hung (stopped with SIGSTOP: it keeps its socket and never
// answers): the window goes on answering the child, and the service catches up once the
// server is back.
#include "print/StampantePredefinita.h"
#include "sound/CartellaProgramma.h"
#include "sound/RiproduttoreCanberra.h"
#include "tests/sound/AscoltoMonitor.h"
#include "tests/print/AttesaEsito.h"
#include "tests/print/PagineStampate.h"
#include "tests/support/ServerFermo.h"
#include "tests/window/FinestraDiProva.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <mutex>

namespace gridolo::test {
namespace {

// Generous: it catches a window that waits on a server, not a slow one.
constexpr int vivaEntroMs = 2000;

// The warnings of one logging category, written from any thread.
class Avvertimenti {
public:
    explicit Avvertimenti(const char* categoria) {
        categoria_ = categoria;
        precedente_ = qInstallMessageHandler(&Avvertimenti::annota);
    }
    ~Avvertimenti() { qInstallMessageHandler(precedente_); }

    static QStringList visti() {
        const std::lock_guard blocco(mutex_);
        return visti_;
    }

private:
    static void annota(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
        if (tipo == QtWarningMsg && qstrcmp(contesto.category, categoria_) == 0) {
            const std::lock_guard blocco(mutex_);
            visti_.push_back(testo);
        }
    }

    static inline const char* categoria_ = nullptr;
    static inline QtMessageHandler precedente_ = nullptr;
    static inline std::mutex mutex_;
    static inline QStringList visti_;
};

class ConServerFermo : public ::testing::Test {
protected:
    void apri(Stampante& stampante, Modulo1& suoni) {
        form_ = std::make_unique<Form1>(fonte_, suoni, stampante);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    // A click on NUOVO, which must come back with the new turn on the board.
    void nuovoTurno() {
        auto* invio = form_->findChild<QAbstractButton*>("INVIO");
        invio->setEnabled(false);
        QElapsedTimer orologio;
        orologio.start();
        form_->findChild<QAbstractButton*>("nuovo")->click();
        QCoreApplication::processEvents();
        EXPECT_LT(orologio.elapsed(), vivaEntroMs) << "the window waited on the server";
        EXPECT_TRUE(invio->isEnabled()) << "no new turn";
    }

    FonteOrologio fonte_;
    std::unique_ptr<Form1> form_;
};

TEST_F(ConServerFermo, StampaLaFinestraRispondeEIlServerCheNonRispondeEDetto) {
    const pid_t cupsd = ServerFermo::pidDa("GRIDOLO_TEST_CUPSD_PID");
    auto pagine = PagineStampate::dallAmbiente();
    if (cupsd == 0 || !pagine) {
        GTEST_SKIP() << "Needs the test print server (GRIDOLO_TEST_CUPSD_PID, "
                        "GRIDOLO_TEST_PDF_DIR): scripts/test.sh starts it.";
    }
    constexpr int limiteMs = 3000;
    RiproduttoreRegistrato riproduttore;
    Modulo1 suoni(riproduttore, cartellaGioco);
    StampantePredefinita stampante{std::chrono::milliseconds(limiteMs)};
    apri(stampante, suoni);
    QAction* voce = form_->findChild<QAction*>("mnusttampa");
    const Avvertimenti avvertimenti("gridolo.print");

    {
        ServerFermo fermo(cupsd);
        LettoreAvviso avviso;
        QElapsedTimer orologio;
        orologio.start();
        voce->trigger();
        EXPECT_LT(orologio.elapsed(), vivaEntroMs) << "the window waited on the print server";
        nuovoTurno();
        EXPECT_FALSE(avviso.visto) << "an answer before the server could give one";

        ASSERT_TRUE(avviso.attendi(limiteMs + 5000)) << "no box after the time bound";
        EXPECT_GE(orologio.elapsed(), limiteMs - 50);
        EXPECT_EQ(avviso.testo,
                  "La stampante o il suo servizio di stampa non risponde: riprova più tardi.");
        EXPECT_EQ(Avvertimenti::visti().size(), 1) << Avvertimenti::visti().join('\n').toStdString();
    }

    // Back again: the page given up never comes out, the one asked now does, once.
    const Risposta risposta = attendiEsito(stampante, [voce] { voce->trigger(); });
    ASSERT_TRUE(risposta.arrivata);
    EXPECT_EQ(risposta.errore, std::nullopt);
    EXPECT_FALSE(pagine->prossima(36).isNull()) << "no page came out of the queue";
    EXPECT_TRUE(pagine->prossima(36, 3000).isNull()) << "the job given up came out too";
}

// The streams the sound server opens, as `pactl subscribe` tells them; it stays connected
// while the server is stopped and hears of them once it is back.
class FlussiNuovi {
public:
    FlussiNuovi() {
        pactl_.start(QStringLiteral("pactl"), {QStringLiteral("subscribe")});
        pactl_.waitForStarted();
        QTest::qWait(300); // subscribed
    }
    ~FlussiNuovi() {
        pactl_.kill();
        pactl_.waitForFinished();
    }
    int quanti() {
        testo_ += QString::fromUtf8(pactl_.readAllStandardOutput());
        return static_cast<int>(testo_.count(QStringLiteral("'new' on sink-input")));
    }

private:
    QProcess pactl_;
    QString testo_;
};

TEST_F(ConServerFermo, SuonoLaFinestraRispondeEPoiSuonaAlPiuUnCueVecchio) {
    const pid_t pulse = ServerFermo::pidDa("GRIDOLO_TEST_PULSE_PID");
    const QString sink = qEnvironmentVariable("GRIDOLO_TEST_SINK");
    if (pulse == 0 || sink.isEmpty()) {
        GTEST_SKIP() << "Needs the test sound server (GRIDOLO_TEST_PULSE_PID, GRIDOLO_TEST_SINK): "
                        "scripts/test.sh starts it.";
    }
    RiproduttoreCanberra riproduttore;
    Modulo1 suoni(riproduttore, cartellaProgramma());
    StampanteFinta stampante;
    apri(stampante, suoni);
    nuovoTurno(); // connects to the server, as in any game going on
    QTest::qWait(1500);
    FlussiNuovi flussi;

    {
        ServerFermo fermo(pulse);
        for (int clic = 0; clic < 3; ++clic) {
            nuovoTurno();
        }
    }
    QTest::qWait(2000);
    // The cue the worker was stuck on may still start, cut off by the latest; the middle
    // one never.
    EXPECT_LE(flussi.quanti(), 2) << "stale cues sounded when the server came back";

    const Suono legno = leggiWav(QFile::decodeName(
        (cartellaProgramma() / "files/sounds/legno.wav").c_str()));
    const auto atteso = trattoUdibile(legno);
    ASSERT_TRUE(atteso) << "legno.wav beside the program is silent or missing";
    AscoltoMonitor monitor(sink, 200);
    ASSERT_TRUE(monitor.avvia());
    nuovoTurno();
    (void)monitor.attendiLaFineDelSuono();
    const auto sentito = trattoUdibile(monitor.ferma());
    ASSERT_TRUE(sentito) << "the next cue was not heard";
    EXPECT_NEAR(sentito->durata(), atteso->durata(), 0.08);
}

} // namespace
} // namespace gridolo::test
