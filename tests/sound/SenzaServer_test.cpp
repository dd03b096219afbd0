// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later


// Run with PULSE_SERVER naming no server: the cues must stay harmless.
#include "sound/CartellaProgramma.h"
#include "sound/Modulo1.h"
#include "sound/RiproduttoreCanberra.h"
#include "tests/sound/ServerAudio.h"
#include "tests/sound/UndiciCue.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace gridolo {
namespace {

int messaggi = 0;

void contaMessaggi(QtMsgType, const QMessageLogContext&, const QString&) {
    ++messaggi;
}

TEST(SenzaServer, OgniCueTornaSubitoSenzaRumoreSullaConsole) {
    qInstallMessageHandler(contaMessaggi);
    ASSERT_FALSE(test::serverAudioRisponde()) << "a sound server answers; this test expects none";

    RiproduttoreCanberra riproduttore;
    Modulo1 modulo(riproduttore, cartellaProgramma());
    Modulo1 senzaSuoni(riproduttore, "/nessuna/cartella");
    QElapsedTimer orologio;
    for (int giro = 0; giro < 3; ++giro) {
        for (const test::Cue& cue : test::undiciCue) {
            orologio.start();
            cue.suona(modulo);
            cue.suona(senzaSuoni);
            // A generous bound: catches a call that waits for a server, not a slow one.
            EXPECT_LT(orologio.elapsed(), 500) << cue.nome;
        }
        modulo.suonaBene(0);
        QTest::qWait(100);
    }
    qInstallMessageHandler(nullptr);
    EXPECT_LE(messaggi, 1);
}

} // namespace
} // namespace gridolo
