// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/CartellaProgramma.h"
#include "sound/RiproduttoreCanberra.h"
#include "tests/support/FonteScriptata.h"
#include "tests/window/FinestraDiProva.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <chrono>

namespace gridolo::test {
namespace {

// The sound server's events as pactl tells them, from a moment it has surely started on.
class EventiDelServer {
public:
    EventiDelServer() {
        pactl_.start(QStringLiteral("pactl"), {QStringLiteral("subscribe")});
        // Once another client's coming is heard, the watch is on; until then each may come
        // before pactl has subscribed.
        pronto = QTest::qWaitFor([&] {
            QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("info")});
            pactl_.waitForReadyRead(100);
            return letti().contains(QStringLiteral("Event 'new' on client"));
        });
    }
    ~EventiDelServer() {
        pactl_.kill();
        pactl_.waitForFinished();
    }
    // The streams opened so far.
    int flussiAperti() {
        return static_cast<int>(letti().count(QStringLiteral("Event 'new' on sink-input")));
    }

    bool pronto = false;

private:
    const QString& letti() {
        testo_ += QString::fromUtf8(pactl_.readAllStandardOutput());
        return testo_;
    }

    QProcess pactl_;
    QString testo_;
};

// The game with its real cues on the test sound server.
class Silenzio : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("GRIDOLO_TEST_SINK")) {
            GTEST_SKIP() << "GRIDOLO_TEST_SINK is not set: scripts/test.sh starts the sound "
                            "server";
        }
        // conMeno twice: Label1(4) = 4 and Label2(0) = "-" hidden at each turn.
        fonte = std::make_unique<FonteScriptata>(Copione()
                                                     .schema(conMeno)
                                                     .schema(conMeno)
                                                     .nascosti(4, 0)
                                                     .varianti(1, 2)
                                                     .schema(conMeno)
                                                     .nascosti(4, 0)
                                                     .estrazioni());
    }
    void TearDown() override {
        form.reset();
        riproduttore.fermaEntro(std::chrono::steady_clock::now() + std::chrono::seconds(2));
    }
    void apri() { form = std::make_unique<Form1>(*fonte, suoni, stampante); }
    QAction* voceSuoni() const { return form->findChild<QAction*>(QStringLiteral("mnuSuoni")); }
    void turnoConRisposte() {
        form->findChild<QAbstractButton*>(QStringLiteral("nuovo"))->click();
        auto* numero = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
        form->findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(QStringLiteral("-"));
        for (const char* risposta : {"4", "5"}) {
            numero->setText(QString::fromLatin1(risposta));
            form->findChild<QAbstractButton*>(QStringLiteral("INVIO"))->click();
        }
    }

    RiproduttoreCanberra riproduttore;
    Modulo1 suoni{riproduttore, cartellaProgramma()};
    StampanteFinta stampante;
    std::unique_ptr<FonteScriptata> fonte;
    std::unique_ptr<Form1> form;
};

// With Suoni off, a new turn and a right and a wrong answer open no stream on the server;
// on again, the next cue opens one. The player works in order, so a stream asked for while
// silent would have come before the one of the cue after.
TEST_F(Silenzio, SpentiNessunFlussoPoiRiaccesiIlProssimoCue) {
    apri();
    EventiDelServer eventi;
    ASSERT_TRUE(eventi.pronto) << "pactl subscribe tells nothing";
    ASSERT_TRUE(voceSuoni()->isChecked()) << "on at first";
    voceSuoni()->trigger();
    EXPECT_FALSE(suoni.acceso());
    turnoConRisposte();

    voceSuoni()->trigger();
    form->findChild<QAbstractButton*>(QStringLiteral("nuovo"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventi.flussiAperti() > 0; }, 10000))
        << "the cue after Suoni on was not heard";
    EXPECT_EQ(eventi.flussiAperti(), 1) << "a cue played while Suoni was off";
}

// Started silent (gridolo --muto), the menu entry shows it unchecked.
TEST_F(Silenzio, AvviatoMutoLaVoceESpenta) {
    suoni.accendi(false);
    apri();
    EXPECT_FALSE(voceSuoni()->isChecked());
    voceSuoni()->trigger();
    EXPECT_TRUE(suoni.acceso());
}

} // namespace
} // namespace gridolo::test
