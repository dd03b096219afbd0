// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/schede/ProgrammaSchede.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace gridolo::test {
namespace {

const QByteArray vecchio = "vecchio libretto\n";

// Where the tool is run: a fresh folder (with the old booklet in it, and beside it a link
// to a file that is not there), or one of the broken folders of con_cartelle_guaste.sh.
enum class Dove { cartellaNuova, solaLettura, discoPieno, scaricoGuasto };

struct CasoErrore {
    const char* nome;
    QStringList argomenti;
    int stato;
    const char* messaggio; // the whole line, after the program's name
    Dove dove = Dove::cartellaNuova;
};

void PrintTo(const CasoErrore& caso, std::ostream* os) {
    *os << caso.nome;
}

// Every file of a folder with its content.
std::map<QString, QByteArray> contenuto(const QDir& cartella) {
    std::map<QString, QByteArray> file;
    for (const QString& nome : cartella.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(cartella.filePath(nome));
        f.open(QIODevice::ReadOnly);
        file[nome] = f.readAll();
    }
    return file;
}

class Errori : public ::testing::TestWithParam<CasoErrore> {};

// Whatever goes wrong: one line naming it, the status, and the folder as it was, the old
// booklet in it untouched.
TEST_P(Errori, UnaRigaLoStatoENessunFile) {
    const CasoErrore& caso = GetParam();
    QTemporaryDir temporanea;
    QString cartella = temporanea.path();
    if (caso.dove != Dove::cartellaNuova) {
        const char* variabile = caso.dove == Dove::solaLettura  ? "GRIDOLO_TEST_SOLA_LETTURA"
                                : caso.dove == Dove::discoPieno ? "GRIDOLO_TEST_DISCO_PIENO"
                                                                : "GRIDOLO_TEST_SCARICO_GUASTO";
        cartella = qEnvironmentVariable(variabile);
        if (cartella.isEmpty()) {
            GTEST_SKIP() << variabile
                         << " unset: con_cartelle_guaste.sh sets it (the disk that "
                            "fails on the flush only as root, with a loop device)";
        }
    }
    QFile esistente(QDir(cartella).filePath(QStringLiteral("schede-gridolo.pdf")));
    if (caso.dove != Dove::solaLettura) {
        ASSERT_TRUE(esistente.open(QIODevice::WriteOnly));
        esistente.write(vecchio);
        esistente.close();
    }
    if (caso.dove == Dove::cartellaNuova) {
        ASSERT_TRUE(QFile::link(QStringLiteral("altrove.pdf"),
                                QDir(cartella).filePath(QStringLiteral("collegamento.pdf"))));
    }
    const auto prima = contenuto(cartella);

    const Esito esito = esegui(caso.argomenti, cartella);

    EXPECT_EQ(esito.stato, caso.stato);
    EXPECT_EQ(esito.errori,
              QStringLiteral("gridolo-schede: %1\n").arg(QString::fromUtf8(caso.messaggio)));
    EXPECT_TRUE(esito.uscita.isEmpty()) << esito.uscita.toStdString();
    EXPECT_EQ(contenuto(cartella), prima);
    EXPECT_EQ(prima.at(QStringLiteral("schede-gridolo.pdf")), vecchio);
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, Errori,
    ::testing::Values(
        CasoErrore{"zeroSchede",
                   {"--schede", "0"},
                   2,
                   "--schede vuole un numero intero da 1 a 1000, non \"0\""},
        CasoErrore{"schedeInLettere",
                   {"--schede", "abc"},
                   2,
                   "--schede vuole un numero intero da 1 a 1000, non \"abc\""},
        CasoErrore{"troppeSchede",
                   {"-n", "5000"},
                   2,
                   "--schede vuole un numero intero da 1 a 1000, non \"5000\""},
        CasoErrore{"opzioneSconosciuta",
                   {"--colori"},
                   2,
                   "opzione sconosciuta --colori (--help le elenca tutte)"},
        CasoErrore{"valoreMancante", {"--schede"}, 2, "manca il valore dopo --schede"},
        CasoErrore{"formatoSconosciuto",
                   {"--formato", "A3"},
                   2,
                   "--formato vuole A4 o Letter, non \"A3\""},
        CasoErrore{"livelloSconosciuto",
                   {"--livello", "sesta"},
                   2,
                   "--livello vuole uno di prima, seconda, terza, quarta, quinta, non \"sesta\""},
        CasoErrore{"semeNegativo",
                   {"--seme", "-3"},
                   2,
                   "--seme vuole un numero intero da 0 a 18446744073709551615, non \"-3\""},
        CasoErrore{"stampaEUscita",
                   {"--stampa", "-o", "altro.pdf"},
                   2,
                   "--stampa non scrive file: non va con --uscita né con --sovrascrivi"},
        CasoErrore{"argomentoInPiu",
                   {"schede.pdf"},
                   2,
                   "argomento inatteso \"schede.pdf\" (il file si dà con --uscita)"},
        CasoErrore{"fileGiaPresente",
                   {},
                   1,
                   "il file \"schede-gridolo.pdf\" esiste già: scegli un altro nome con "
                   "--uscita o aggiungi --sovrascrivi"},
        CasoErrore{"cartellaInesistente",
                   {"-o", "manca/schede.pdf"},
                   1,
                   "la cartella \"manca\" non esiste"},
        // Writing through it would make a file where the link points.
        CasoErrore{"collegamentoAlNulla",
                   {"-o", "collegamento.pdf"},
                   1,
                   "il file \"collegamento.pdf\" esiste già: scegli un altro nome con "
                   "--uscita o aggiungi --sovrascrivi"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Run by the test command inside con_cartelle_guaste.sh, which makes these folders.
INSTANTIATE_TEST_SUITE_P(
    DISABLED_CartelleGuaste, Errori,
    ::testing::Values(CasoErrore{"cartellaInSolaLettura",
                                 {"--sovrascrivi"},
                                 1,
                                 "non si può scrivere nella cartella \".\"",
                                 Dove::solaLettura},
                      CasoErrore{"discoPieno",
                                 {"--schede", "1000", "--sovrascrivi"},
                                 1,
                                 "il disco è pieno: \"schede-gridolo.pdf\" non è stato scritto",
                                 Dove::discoPieno}),
    [](const auto& info) { return std::string(info.param.nome); });

// A disk that takes every write and fails only when the booklet is flushed to it; also
// run inside con_cartelle_guaste.sh, which can make it only as root.
INSTANTIATE_TEST_SUITE_P(DISABLED_ScaricoGuasto, Errori,
                         ::testing::Values(CasoErrore{
                             "scaricoFallito",
                             {"--schede", "1000", "--sovrascrivi"},
                             1,
                             "il disco è pieno: \"schede-gridolo.pdf\" non è stato scritto",
                             Dove::scaricoGuasto}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace gridolo::test
