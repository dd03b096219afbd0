// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// The built game closed while a cue or a page waits on a server that has hung: the program
// still ends at once, and cleanly.
#include "tests/support/GiocoVero.h"
#include "tests/support/ServerFermo.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace gridolo::test {
namespace {

// Generous: it catches a program that waits on its workers, not a slow one.
constexpr int fineEntroMs = 2000;

struct InSospeso {
    const char* nome;
    const char* pidDelServer; // the variable the test command exports it in
    QStringList azione;       // xdotool's arguments; "FINESTRA" stands for the window's id
    friend void PrintTo(const InSospeso& s, std::ostream* os) { *os << s.nome; }
};

class Chiusura : public ::testing::TestWithParam<InSospeso> {};

TEST_P(Chiusura, IlProgrammaFinisceSubitoEPulito) {
    const pid_t server = ServerFermo::pidDa(GetParam().pidDelServer);
    if (server == 0 || qEnvironmentVariableIsEmpty("DISPLAY")) {
        GTEST_SKIP() << "Needs the test display and " << GetParam().pidDelServer
                     << ": scripts/test.sh starts them.";
    }
    QProcess gioco;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QT_QPA_PLATFORM", "xcb");
    gioco.setProcessEnvironment(ambiente);
    gioco.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gioco.start(QStringLiteral(GRIDOLO_PROGRAMMA), {});
    const QString finestra = finestraDelGioco();
    ASSERT_FALSE(finestra.isEmpty()) << "the game's window did not come up; " << comeSta(gioco);

    ServerFermo fermo(server);
    QStringList azione = GetParam().azione;
    azione.replaceInStrings(QStringLiteral("FINESTRA"), finestra);
    esegui(QStringList{"xdotool", "windowfocus", "--sync", finestra} + azione);
    QTest::qWait(500); // the worker is waiting on the server by now
    ASSERT_EQ(gioco.state(), QProcess::Running);

    QElapsedTimer orologio;
    orologio.start();
    esegui({"xdotool", "windowfocus", "--sync", finestra, "key", "alt+F4"}); // the window manager closes it
    const bool finito = gioco.waitForFinished(fineEntroMs + 3000);
    const qint64 tempo = orologio.elapsed();
    if (!finito) {
        gioco.kill();
        gioco.waitForFinished();
    }
    ASSERT_TRUE(finito) << "the program hung on closing";
    EXPECT_LT(tempo, fineEntroMs);
    EXPECT_EQ(gioco.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(gioco.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    ServerFermo, Chiusura,
    ::testing::Values(InSospeso{"cue", "GRIDOLO_TEST_PULSE_PID",
                                {"mousemove", "--window", "FINESTRA", QString::number(mezzoDiNuovo.x()),
                                 QString::number(mezzoDiNuovo.y()), "click", "1"}},
                      InSospeso{"stampa", "GRIDOLO_TEST_CUPSD_PID", {"key", "alt+s"}}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace gridolo::test
