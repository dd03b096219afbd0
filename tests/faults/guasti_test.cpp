// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later


// The whole game played through a broken part: it keeps running and the score stays.
#include "print/StampantePredefinita.h"
#include "sound/CartellaProgramma.h"
#include "sound/RiproduttoreCanberra.h"
#include "tests/print/PagineStampate.h"
#include "tests/print/SenzaServerDiStampa.h"
#include "tests/sound/ServerAudio.h"
#include "tests/sound/UndiciCue.h"
#include "tests/window/FinestraDiProva.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <sys/stat.h>

namespace gridolo::test {
namespace {

// Plays one scripted two-turn game through the real window while a single part is broken, checking
// that the score still goes 1, 0, 1. Partita::gioca holds the whole game; the suites around it
// only prepare the broken part and choose which player, printer and program folder to pass in. The
// scripted draws have to match the order in which the game asks for them. Tests that need the
// print queue skip before the game starts when the environment offers none.
QString qt(const std::filesystem::path& percorso) {
    return QString::fromStdString(percorso.string());
}

std::filesystem::path percorso(const QTemporaryDir& cartella) {
    return cartella.path().toStdString();
}

std::filesystem::path suoniVeri() {
    return cartellaProgramma() / "files/sounds";
}

// Puts `guasto` in place of every cue file under the program folder.
void ogniCue(const std::filesystem::path& programma,
             void (*guasto)(const std::filesystem::path& file)) {
    for (const Cue& cue : undiciCue) {
        const std::filesystem::path file = programma / cue.file;
        // The program folder may start out empty, so the folders on the way to the cue are made
        // first. The cue itself must not exist yet: mkfifo, for one, fails on a path already
        // taken.
        std::filesystem::create_directories(file.parent_path());
        guasto(file);
    }
}

void scrivi(const std::filesystem::path& file, const QByteArray& contenuto) {
    QFile f(qt(file));
    // A failed ASSERT leaves only this helper; the caller carries on with the test already marked
    // as failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
}

// Waits for the command to end, with the default printer's name as its only argument. A command
// that cannot start or crashes gives a negative result, so it fails here too.
void suCoda(const char* comando) {
    ASSERT_EQ(QProcess::execute(QString::fromLatin1(comando), {QPrinterInfo::defaultPrinterName()}),
              0)
        << comando;
}

// A right answer in the first turn; a wrong one, then a right one, in the second.
// Board 1: all "+", 5 under the blot and "+" under the cloth (cells 0 and 0).
// Board 2: with "-", 4 and "+" hidden (cells 4 and 1).
std::vector<double> estrazioniDellaPartita() {
    // Each answer uses up one cue variant: one in the first turn, two in the second, hence
    // varianti(1) and then varianti(2, 2).
    return Copione()
        .schema(tuttePiu)
        .schema(tuttePiu)
        .nascosti(0, 0)
        .varianti(1)
        .schema(conMeno)
        .nascosti(4, 1)
        .varianti(2, 2)
        .estrazioni();
}

// Only Fallisce expects a warning box; Riesce and Pagina both expect none.
enum class Stampa { Riesce, Fallisce, Pagina }; // Pagina: a page must come out of the queue

class Partita : public ::testing::Test {
protected:
    // The game as the program builds it, with the given parts and program folder.
    void gioca(const std::filesystem::path& programma, Riproduttore& riproduttore,
               Stampante& stampante, Stampa stampa) {
        // The source and the sounds are declared before the form, so they are destroyed after it.
        FonteScriptata fonte(estrazioniDellaPartita());
        Modulo1 suoni(riproduttore, programma);
        Form1 form(fonte, suoni, stampante);
        // The helpers below reach the form through this pointer, so it is set before the first of
        // them runs. It points at a local and must not be used once gioca() returns.
        form_ = &form;
        stampante_ = &stampante;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

        nuovoTurno();
        rispondi(QStringLiteral("5"), QStringLiteral("+"));
        EXPECT_EQ(testo("Label6"), "Bravo!");
        EXPECT_EQ(testo("Label7"), "1");

        stampaDalMenu(stampa);
        EXPECT_EQ(testo("Label7"), "1") << "printing lost the score";

        nuovoTurno();
        EXPECT_EQ(testo("Label7"), "1") << "the new turn lost the score";
        // The hidden sign is "+", so the right number with "-" still costs a point: 1 becomes 0,
        // and the right answer that follows brings it back to 1.
        rispondi(QStringLiteral("4"), QStringLiteral("-"));
        EXPECT_EQ(testo("Label6"), "Riprova!");
        EXPECT_EQ(testo("Label7"), "0");
        rispondi(QStringLiteral("4"), QStringLiteral("+"));
        EXPECT_EQ(testo("Label6"), "Bravo!");
        EXPECT_EQ(testo("Label7"), "1");

        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // The script must be used up exactly, so a draw skipped because of the broken part shows
        // here even when the score is right.
        EXPECT_EQ(fonte.usate(), estrazioniDellaPartita().size());
    }

    std::optional<PagineStampate> pagine_ = PagineStampate::dallAmbiente();

private:
    // The label must exist under this name: findChild gives null otherwise, and it is dereferenced
    // at once.
    QString testo(const char* nome) const { return form_->findChild<QLabel*>(nome)->text(); }

    // A cue's failure comes back from the sound server later, while play goes on.
    static void lasciaSuonare() { QTest::qWait(150); }

    void nuovoTurno() {
        form_->findChild<QAbstractButton*>("nuovo")->click();
        lasciaSuonare();
    }

    void rispondi(const QString& numero, const QString& segno) {
        form_->findChild<QLineEdit*>("Text1")->setText(numero);
        form_->findChild<QComboBox*>("Combo1")->setEditText(segno);
        // Created before the click, so that a box opened by the click itself is noticed.
        LettoreAvviso nessunAvviso;
        form_->findChild<QAbstractButton*>("INVIO")->click();
        EXPECT_FALSE(nessunAvviso.visto) << nessunAvviso.testo.toStdString();
        lasciaSuonare();
    }

    void stampaDalMenu(Stampa stampa) {
        if (stampa == Stampa::Pagina) {
            // Done before printing, so that pages left by earlier tests are not taken for this
            // one. Stampa::Pagina needs pagine_ to hold a value, which the calling test checks
            // first.
            pagine_->ricordaPresenti();
        }
        LettoreAvviso avviso;
        bool risposto = false;
        // Connected before the trigger, so an answer given during the trigger is not missed. The
        // lambda refers to a local variable, so the connection is cut before this method returns.
        const auto attesa = QObject::connect(stampante_, &Stampante::esito, [&] { risposto = true; });
        form_->findChild<QAction*>("mnusttampa")->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return risposto; }, 40000)) << "the printer never answered";
        QObject::disconnect(attesa);
        EXPECT_EQ(avviso.visto, stampa == Stampa::Fallisce) << avviso.testo.toStdString();
        if (stampa == Stampa::Pagina) {
            EXPECT_FALSE(pagine_->prossima(36).isNull()) << "no page came out of the queue";
        }
    }

    Form1* form_ = nullptr; // the game that gioca() is playing
    Stampante* stampante_ = nullptr;
};

// Broken cue files, played through the real sound server.
struct GuastoAudio {
    const char* nome;
    // Receives the path of a fresh, empty program folder and leaves the broken cues in it.
    void (*prepara)(const std::filesystem::path& programma);
};

const GuastoAudio guastiAudio[] = {
    {"senza_cartella_suoni", [](const std::filesystem::path&) {}},
    {"wav_corrotti",
     [](const std::filesystem::path& p) {
         ogniCue(p, [](const std::filesystem::path& f) { scrivi(f, "RIFF????WAVEnon un suono"); });
     }},
    {"wav_troncati",
     [](const std::filesystem::path& p) {
         ogniCue(p, [](const std::filesystem::path& f) {
             // The real cue comes from the program's own folder; only its first 60 bytes reach the
             // temporary one.
             QFile vero(qt(suoniVeri() / "legno.wav"));
             ASSERT_TRUE(vero.open(QIODevice::ReadOnly));
             scrivi(f, vero.read(60));
         });
     }},
    {"wav_illeggibili_cartelle",
     [](const std::filesystem::path& p) {
         // A folder bearing the cue's name: the path exists, but it cannot be read as a file.
         ogniCue(p, [](const std::filesystem::path& f) { std::filesystem::create_directory(f); });
     }},
    {"wav_illeggibili_fifo",
     [](const std::filesystem::path& p) {
         // Opening a FIFO for reading normally blocks until something opens it for writing, and
         // nothing here does, so this case catches a game that waits on its cue file.
         ogniCue(p, [](const std::filesystem::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); });
     }},
    {"wav_collegamenti_rotti",
     [](const std::filesystem::path& p) {
         ogniCue(p, [](const std::filesystem::path& f) {
             // The link itself exists, but its target is not created here, so only following it
             // fails.
             std::filesystem::create_symlink(f.parent_path() / "sparito.wav", f);
         });
     }},
};

// Partita is already a Test, so the parameter comes from WithParamInterface; TestWithParam would
// bring in a second Test base.
class CueGuasti : public Partita, public ::testing::WithParamInterface<GuastoAudio> {};

TEST_P(CueGuasti, IlGiocoVaAvantiEIlPunteggioResta) {
    QTemporaryDir programma;
    GetParam().prepara(percorso(programma));
    // Declared after the temporary folder, so the player is gone before the folder is deleted.
    RiproduttoreCanberra riproduttore;
    StampanteFinta stampante;
    gioca(percorso(programma), riproduttore, stampante, Stampa::Riesce);
}

INSTANTIATE_TEST_SUITE_P(GuastiAudio, CueGuasti, ::testing::ValuesIn(guastiAudio), perNome);

// A print server or queue that cannot take the page.
struct GuastoStampa {
    const char* nome;
    const char* guasta; // a command on the queue; none: no print server at all
    const char* ripara;
};

// cupsreject makes the queue refuse new jobs while the server goes on answering, unlike the first
// case, where no server is reached.
const GuastoStampa guastiStampa[] = {
    {"senza_server_di_stampa", nullptr, nullptr},
    {"coda_che_rifiuta", "cupsreject", "cupsaccept"},
};

class StampaGuasta : public Partita, public ::testing::WithParamInterface<GuastoStampa> {
protected:
    void SetUp() override {
        if (!pagine_) {
            GTEST_SKIP() << "No test print queue (GRIDOLO_TEST_PDF_DIR unset); scripts/test.sh "
                            "starts one.";
        }
        if (GetParam().guasta) {
            suCoda(GetParam().guasta);
        } else {
            // Kept in a member so that it lasts through the test body; TearDown ends it.
            senzaServer_.emplace();
        }
    }
    void TearDown() override {
        // TearDown runs even after a skip in SetUp, when the queue was never touched. Otherwise
        // the queue has to accept jobs again, since later tests print through the same one.
        if (!IsSkipped() && GetParam().ripara) {
            suCoda(GetParam().ripara);
        }
        senzaServer_.reset();
    }

    std::optional<SenzaServerDiStampa> senzaServer_;
};

TEST_P(StampaGuasta, IlGiocoVaAvantiEIlPunteggioResta) {
    RiproduttoreRegistrato riproduttore;
    StampantePredefinita stampante;
    gioca(cartellaProgramma(), riproduttore, stampante, Stampa::Fallisce);
}

INSTANTIATE_TEST_SUITE_P(GuastiStampa, StampaGuasta, ::testing::ValuesIn(guastiStampa), perNome);

// These two need the process started in the broken setting: ctest does that for them.
TEST_F(Partita, DISABLED_SenzaServerAudio) {
    ASSERT_FALSE(serverAudioRisponde()) << "a sound server answers";
    RiproduttoreCanberra riproduttore;
    StampanteFinta stampante;
    gioca(cartellaProgramma(), riproduttore, stampante, Stampa::Riesce);
}

TEST_F(Partita, DISABLED_CartellaDelProgrammaInSolaLettura) {
    QTemporaryFile prova(qt(cartellaProgramma() / "scrivibile-XXXXXX"));
    // Opening would create the file, so success means the folder is writable and the test's
    // setting is absent. In that case the temporary file is removed when prova is destroyed.
    ASSERT_FALSE(prova.open()) << "the program folder takes writes";
    if (!pagine_) {
        GTEST_SKIP() << "No test print queue (GRIDOLO_TEST_PDF_DIR unset)";
    }
    RiproduttoreCanberra riproduttore;
    StampantePredefinita stampante;
    gioca(cartellaProgramma(), riproduttore, stampante, Stampa::Pagina);
}

} // namespace
} // namespace gridolo::test
