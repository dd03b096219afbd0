// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// gridolo-schede --stampa on the test command's cups-pdf queue.
#include "tests/print/ConCodaDiProva.h"
#include "tests/print/MisurePagina.h"
#include "tests/print/SenzaServerDiStampa.h"
#include "tests/schede/ProgrammaSchede.h"
#include "tests/support/ServerFermo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace gridolo::test {
namespace {

class StampaLibretto : public ConCodaDiProva<> {
protected:
    // Nothing is written where the tool runs: the booklet goes to the printer only.
    void nessunFile() const {
        EXPECT_TRUE(QDir(cartella.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    }

    QTemporaryDir cartella;
};

TEST_F(StampaLibretto, LePagineArrivanoSullaCoda) {
    struct Caso {
        QStringList opzioni;
        const char* pagine;
        const char* carta;
    };
    // The queue's paper when none is asked for; the one asked for otherwise.
    for (const Caso& caso :
         {Caso{{"-n", "8"}, "3", "A4"},
          Caso{{"-n", "5", "--senza-soluzioni", "--formato", "Letter"}, "2", "letter"}}) {
        SCOPED_TRACE(caso.opzioni.join(u' ').toStdString());
        const Esito esito =
            esegui(QStringList{"--stampa", "--seme", "11"} + caso.opzioni, cartella.path());
        EXPECT_EQ(esito.stato, 0) << esito.errori.toStdString();
        EXPECT_TRUE(esito.errori.isEmpty()) << esito.errori.toStdString();
        EXPECT_TRUE(esito.uscita.startsWith(QStringLiteral("Seme: 11\n")));
        const QString pdf = pagine->prossimoPdf();
        ASSERT_FALSE(pdf.isEmpty()) << "no job reached the queue";
        const QString info = infoDelPdf(pdf);
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+") + caso.pagine)))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QLatin1String(caso.carta))) << info.toStdString();
        nessunFile();
    }
}

// Without a print server, and with one that never answers: one line, status 1, no file.
TEST_F(StampaLibretto, UnServerCheNonCeONonRispondeEUnaRigaDErrore) {
    {
        const SenzaServerDiStampa senza;
        const Esito esito = esegui({"--stampa"}, cartella.path());
        EXPECT_EQ(esito.stato, 1);
        EXPECT_TRUE(esito.errori.startsWith(QStringLiteral("gridolo-schede: ")));
        EXPECT_EQ(esito.errori.count(u'\n'), 1) << esito.errori.toStdString();
        EXPECT_TRUE(esito.uscita.isEmpty());
    }
    const pid_t cupsd = ServerFermo::pidDa("GRIDOLO_TEST_CUPSD_PID");
    if (cupsd == 0) {
        GTEST_SKIP() << "GRIDOLO_TEST_CUPSD_PID unset: scripts/test-services.sh exports it";
    }
    ServerFermo fermo(cupsd);
    // It ends by itself, after the print layer's time bound: 20 s, as the manual says, so
    // that a slow printer is not taken for one that does not answer.
    QElapsedTimer orologio;
    orologio.start();
    const Esito esito = esegui({"--stampa"}, cartella.path());
    const qint64 attesaMs = orologio.elapsed();
    fermo.riprendi();
    EXPECT_GE(attesaMs, 20000) << "given up before the time bound";
    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.errori, QStringLiteral("gridolo-schede: La stampante o il suo servizio di "
                                           "stampa non risponde: riprova più tardi.\n"));
    nessunFile();
}

} // namespace
} // namespace gridolo::test
