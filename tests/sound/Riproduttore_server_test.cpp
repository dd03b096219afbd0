// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later


// Plays through the real sound server and listens to what reaches the test sink.
#include "sound/CartellaProgramma.h"
#include "sound/Modulo1.h"
#include "sound/RiproduttoreCanberra.h"
#include "tests/sound/AscoltoMonitor.h"
#include "tests/sound/ServerAudio.h"
#include "tests/sound/Suono.h"
#include "tests/sound/UndiciCue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace gridolo {
namespace {

using test::Suono;
using test::Tratto;

// Plays sounds through RiproduttoreCanberra while recording the monitor of the sink named by
// GRIDOLO_TEST_SINK. In the SulServer fixture, registra() starts the monitor, runs the action and
// returns the samples once the sound is over; trattoRegistrato() reduces them to their audible
// stretch. Most tests compare the length of that stretch with the one trattoDelFile() finds in the
// expected file, so a sound is recognised by its duration, not its content. The interruption test
// compares two recordings instead, and the test of the stream's properties reads them through
// pactl.
QString qtPercorso(const std::filesystem::path& p) {
    return QFile::decodeName(p.c_str());
}

// A missing, unsupported or silent file counts as a stretch of zero length, so a caller that needs
// a real sound has to check durata() first.
Tratto trattoDelFile(const QString& file) {
    const auto tratto = test::trattoUdibile(test::leggiWav(file));
    return tratto.value_or(Tratto{0, 0});
}

// The ":/" prefix names a Qt resource, which leggiWav() opens through QFile like any other file.
const QString avviso = QStringLiteral(":/gridolo/avviso.wav");

// Pulse resamples and buffers; what reaches the sink may start or end a little off.
constexpr double tolleranza = 0.08;

class SulServer : public ::testing::Test {
protected:
    void SetUp() override {
        sink_ = qEnvironmentVariable("GRIDOLO_TEST_SINK");
        if (sink_.isEmpty()) {
            // A skip in SetUp() also keeps the test body from running, so no test records with an
            // empty sink name.
            GTEST_SKIP() << "GRIDOLO_TEST_SINK is not set: scripts/test.sh starts the sound "
                            "server these tests play through";
        }
    }

    // What reached the sink from `azione` on, until the sound is over: a cue that a busy
    // machine starts late is still heard whole.
    Suono registra(const std::function<void()>& azione) {
        // The long latency suits these tests: they measure durations, which a gap could falsify,
        // and do not use arrival times.
        test::AscoltoMonitor monitor(sink_, 200);
        // The ASSERT macros need a function returning void, so a failure is noted here and the
        // recording goes on.
        EXPECT_TRUE(monitor.avvia()) << "parec records nothing from " << sink_.toStdString();
        azione();
        (void)monitor.attendiLaFineDelSuono();
        return monitor.ferma();
    }

    // On silence the test is marked as failed and a stretch of zero length is returned, so the
    // caller's comparisons still run.
    Tratto trattoRegistrato(const std::function<void()>& azione) {
        const auto tratto = test::trattoUdibile(registra(azione));
        EXPECT_TRUE(tratto) << "only silence reached the sink";
        return tratto.value_or(Tratto{0, 0});
    }

    QString sink_;
    // GoogleTest builds a new fixture for each test, so a player is shared by the steps of one
    // test but not between tests.
    RiproduttoreCanberra riproduttore_;
};

class OgniCue : public SulServer, public ::testing::WithParamInterface<test::Cue> {};

TEST_P(OgniCue, ArrivaAlSinkIntero) {
    Modulo1 modulo(riproduttore_, cartellaProgramma());
    const Tratto atteso = trattoDelFile(qtPercorso(cartellaProgramma() / GetParam().file));
    ASSERT_GT(atteso.durata(), 0) << "the cue file beside the program is silent or missing";
    // The monitor starts before the cue, so the recording opens with a silence of unknown length.
    // Only the duration is compared, never the start.
    const Tratto sentito = trattoRegistrato([&] { GetParam().suona(modulo); });
    EXPECT_NEAR(sentito.durata(), atteso.durata(), tolleranza);
}

INSTANTIATE_TEST_SUITE_P(Cue, OgniCue, ::testing::ValuesIn(test::undiciCue),
                         [](const auto& info) { return info.param.nome; });

// A program directory whose legno.wav is prepared by each case.
struct Guasto {
    std::string nome;
    // Receives the path where legno.wav belongs; a case that does nothing leaves the file missing.
    std::function<void(const QString& legno)> prepara;
    std::function<void(Modulo1&)> suona;
};

// GoogleTest calls this to describe the parameter; without it the struct would be printed as raw
// bytes.
void PrintTo(const Guasto& guasto, std::ostream* out) {
    *out << guasto.nome;
}

QByteArray legnoVero() {
    QFile legno(qtPercorso(cartellaProgramma() / "files/sounds/legno.wav"));
    return legno.open(QIODevice::ReadOnly) ? legno.readAll() : QByteArray();
}

// A failed ASSERT leaves only this helper: the test is marked as failed but continues.
void scrivi(const QString& file, const QByteArray& dati) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

void suonaLegno(Modulo1& m) {
    m.suonaLegno();
}

class AvvisoAlPostoDelCue : public SulServer, public ::testing::WithParamInterface<Guasto> {};

TEST_P(AvvisoAlPostoDelCue, SiSenteLAvviso) {
    QTemporaryDir programma;
    ASSERT_TRUE(QDir(programma.path()).mkpath(QStringLiteral("files/sounds")));
    GetParam().prepara(programma.filePath(QStringLiteral("files/sounds/legno.wav")));
    Modulo1 modulo(riproduttore_, QDir(programma.path()).filesystemPath());
    const Tratto sentito = trattoRegistrato([&] { GetParam().suona(modulo); });
    // This tells the alert from the cue only while their lengths differ by more than `tolleranza`;
    // keep that in mind when replacing either sound.
    EXPECT_NEAR(sentito.durata(), trattoDelFile(avviso).durata(), tolleranza);
}

// The truncated case keeps the start of the real file, so the header still declares more data than
// follows it. The last case needs no file, because the variant itself is out of range.
INSTANTIATE_TEST_SUITE_P(
    Guasti, AvvisoAlPostoDelCue,
    ::testing::Values(Guasto{"file_mancante", [](const QString&) {}, suonaLegno},
                      Guasto{"non_un_wav",
                             [](const QString& f) { scrivi(f, "toc toc, non sono un suono"); },
                             suonaLegno},
                      Guasto{"wav_troncato",
                             [](const QString& f) { scrivi(f, legnoVero().left(2000)); },
                             suonaLegno},
                      Guasto{"codifica_sconosciuta",
                             [](const QString& f) {
                                 // When the fmt chunk comes first, the format tag starts at byte
                                 // 20: 12 bytes of RIFF header and 8 of chunk header. Only the tag
                                 // changes; the sizes and the samples stay as they were.
                                 QByteArray wav = legnoVero();
                                 wav[20] = 0x55; // MPEG Layer 3 in place of PCM
                                 scrivi(f, wav);
                             },
                             suonaLegno},
                      Guasto{"variante_fuori_dalle_cinque", [](const QString&) {},
                             [](Modulo1& m) { m.suonaBene(7); }}),
    [](const auto& info) { return info.param.nome; });

TEST_F(SulServer, UnCueNuovoInterrompeQuelloCheSuona) {
    QTemporaryDir cartella;
    const QString lungo = cartella.filePath(QStringLiteral("lungo.wav"));
    ASSERT_TRUE(test::scriviWav(lungo, test::tono(1.4, 440)));
    const std::filesystem::path fileLungo = QDir(lungo).filesystemPath();
    const std::filesystem::path legno = cartellaProgramma() / "files/sounds/legno.wav";

    // The long tone is measured through the same server instead of assuming 1.4 s, so resampling
    // and buffering affect both sides of the comparison. If it measures 1.4 s, the interrupted one
    // must stay under 0.9 s.
    const Tratto solo = trattoRegistrato([&] { riproduttore_.riproduci(fileLungo); });
    const Tratto interrotto = trattoRegistrato(
        [&] {
            riproduttore_.riproduci(fileLungo);
            QTest::qWait(150);
            riproduttore_.riproduci(legno);
        });
    // Mixed rather than cut off, the two would last as long as the long one alone.
    EXPECT_LT(interrotto.durata(), solo.durata() - 0.5);
    // The long tone gets about 150 ms before the second call, so the stretch has to outlast that
    // wait.
    EXPECT_GT(interrotto.durata(), 0.15);
}

// The server's volume control lists the cue under the game's name, with the games' volume
// rather than the desktop's alerts'.
TEST_F(SulServer, IlCueSiPresentaComeSuonoDelGioco) {
    QTemporaryDir cartella;
    const QString lungo = cartella.filePath(QStringLiteral("lungo.wav"));
    // The tone must last long enough for its stream to be still listed when pactl runs.
    ASSERT_TRUE(test::scriviWav(lungo, test::tono(1.4, 440)));
    riproduttore_.riproduci(QDir(lungo).filesystemPath());

    // The call returns before the stream is set up: look until it is there.
    std::optional<QString> elenco;
    (void)QTest::qWaitFor(
        [&] {
            // Each attempt replaces the previous answer, and a failed one empties it. The checks
            // below therefore look at the last attempt, and tell a silent pactl from a missing
            // stream.
            elenco = test::pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
            return elenco && elenco->contains(QStringLiteral("Gridolo"));
        },
        2000);
    ASSERT_TRUE(elenco) << "pactl does not answer";
    const QString& flussi = *elenco;
    EXPECT_TRUE(flussi.contains(QStringLiteral("application.name = \"Gridolo\"")))
        << flussi.toStdString();
    EXPECT_TRUE(flussi.contains(QStringLiteral("media.role = \"game\""))) << flussi.toStdString();
}

// The server drops the game's connection, as when it restarts: the next cue is heard all
// the same.
TEST_F(SulServer, UnaConnessionePersaSiRifaAlCueDopo) {
    const std::filesystem::path legno = cartellaProgramma() / "files/sounds/legno.wav";
    const Tratto atteso = trattoDelFile(qtPercorso(legno));
    // Gets the player connected, so that there is a client to drop; only its being audible is
    // checked.
    trattoRegistrato([&] { riproduttore_.riproduci(legno); });

    const std::optional<QString> elenco =
        test::pactl({QStringLiteral("list"), QStringLiteral("clients")});
    ASSERT_TRUE(elenco) << "pactl does not answer";
    const QString& clienti = *elenco;
    // "Client #12" heads the block that names the game.
    const qsizetype nome = clienti.indexOf(QStringLiteral("application.name = \"Gridolo\""));
    ASSERT_GE(nome, 0) << clienti.toStdString();
    // Searching backwards from the name finds the nearest heading above it, which is the game's
    // own block and not another client's.
    const qsizetype blocco = clienti.lastIndexOf(QStringLiteral("Client #"), nome);
    // 8 is the length of "Client #". From "Client #12" and the lines after it, mid() leaves "12"
    // and the rest, and section() keeps the first line, "12".
    const QString indice = clienti.mid(blocco + 8).section(u'\n', 0, 0).trimmed();
    ASSERT_TRUE(test::comandoAlServer("kill-client " + indice.toStdString()));
    // Leaves time for the disconnection to reach the player before the next cue.
    QTest::qWait(200);

    const Tratto sentito = trattoRegistrato([&] { riproduttore_.riproduci(legno); });
    EXPECT_NEAR(sentito.durata(), atteso.durata(), tolleranza);
}

// One Modulo1 serves all the steps while the file under it changes, so a path or a result
// remembered from an earlier call would give the wrong length.
TEST_F(SulServer, IlFileSiCercaDiNuovoAOgniChiamata) {
    QTemporaryDir programma;
    ASSERT_TRUE(QDir(programma.path()).mkpath(QStringLiteral("files/sounds")));
    const QString legno = programma.filePath(QStringLiteral("files/sounds/legno.wav"));
    Modulo1 modulo(riproduttore_, QDir(programma.path()).filesystemPath());

    struct Passo {
        QString messo; // copied in as legno.wav; empty: no file
        QString atteso;
    };
    const QString sorgenti = qtPercorso(cartellaProgramma() / "files/sounds");
    // The step without a file sits between two with one: the alert must replace a cue that was
    // found before, and must itself give way once a file is back.
    const Passo passi[] = {
        {sorgenti + "/bene/bene5.wav", sorgenti + "/bene/bene5.wav"},
        {sorgenti + "/legno.wav", sorgenti + "/legno.wav"},
        {QString(), avviso},
        {sorgenti + "/male/sbaglio3.wav", sorgenti + "/male/sbaglio3.wav"},
    };
    for (const Passo& passo : passi) {
        // QFile::copy() does not overwrite, so the previous step's file has to go first.
        QFile::remove(legno);
        if (!passo.messo.isEmpty()) {
            ASSERT_TRUE(QFile::copy(passo.messo, legno));
        }
        const Tratto sentito = trattoRegistrato([&] { modulo.suonaLegno(); });
        EXPECT_NEAR(sentito.durata(), trattoDelFile(passo.atteso).durata(), tolleranza)
            << "with " << passo.atteso.toStdString();
    }
}

} // namespace
} // namespace gridolo
