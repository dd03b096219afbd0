// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// The booklet's board against the window's, for the same draws.
#include "disegno/SegnoMostrato.h"
#include "schede/Libretto.h"
#include "schede/ScritturaPdf.h"
#include "tests/schede/ProgrammaSchede.h"
#include "tests/window/FinestraDiProva.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace gridolo::test {
namespace {

using test::PrintTo; // so the rows below find it

// numNascosto counts the nine number cells row by row from 0, so 8 is the bottom right corner;
// opNascosto counts the six sign cells, rows' before columns', so 0 is the first row's and 5 the
// last column's.
struct CasoTurno {
    const char* nome;
    Tentativo tentativo;
    int numNascosto, opNascosto;
};

class ComeIlGioco : public FinestraDiProva, public ::testing::WithParamInterface<CasoTurno> {};

TEST_P(ComeIlGioco, IlPrimoSchemaEQuelloCheUnTurnoMostra) {
    const CasoTurno& caso = GetParam();
    const Copione turno =
        Copione().schema(caso.tentativo).nascosti(caso.numNascosto, caso.opNascosto);

    // The window draws its start-up board first; the booklet has no start-up.
    apri(Copione()
             .schema(tuttePiu)
             .schema(caso.tentativo)
             .nascosti(caso.numNascosto, caso.opNascosto));
    // Moves the window on to the case's board; without the click the labels would still show
    // tuttePiu.
    controllo<QAbstractButton>("nuovo")->click();

    // The same draws as the window's second board, without the start-up ones, which would
    // otherwise become the booklet's first board.
    FonteScriptata fonte(turno.estrazioni());
    const Libretto libretto{.schede = preparaSchede(1, fonte), .seme = 0, .soluzioni = false};
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("uno.pdf"));
    {
        // The inner block closes the file, so its bytes are written out before pdftotext opens it
        // from another process.
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(librettoPdf(libretto, QPageSize::A4));
    }
    // Half the width and half the height of an A4 page in points, from its top left corner: the
    // first board's place.
    const auto letto = leggiSchema(testoRitaglio(pdf, 1, 0, 0, 297, 421));
    ASSERT_TRUE(letto);

    const QWidget* macchia = controllo("macchia");
    const QWidget* stoffa = controllo("stoffa");
    for (int k = 0; k < 9; ++k) {
        const QLabel* cella = controllo<QLabel>(QStringLiteral("Label1_%1").arg(k));
        // A cell is covered when the cover lies at its label's position; the page must then have a
        // blank there.
        const bool coperta = cella->pos() == macchia->pos();
        EXPECT_EQ(letto->numeri[k], coperta ? std::nullopt : std::optional(cella->text().toInt()))
            << "number cell " << k;
    }
    for (int j = 0; j < 6; ++j) {
        const QLabel* cella = controllo<QLabel>(QStringLiteral("Label2_%1").arg(j));
        const bool coperta = cella->pos() == stoffa->pos();
        // parole puts the PDF's signs through valoreDelSegno too, so a minus drawn as U+2212
        // compares as "-" on both sides.
        EXPECT_EQ(letto->segni[j],
                  coperta ? std::nullopt
                          : std::optional(QString::fromStdString(valoreDelSegno(cella->text()))))
            << "sign cell " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Turni, ComeIlGioco,
                         ::testing::Values(CasoTurno{"angoloEOperazioneDiColonna", conMeno, 8, 5},
                                           CasoTurno{"centroEPrimaRiga", tuttePiu, 4, 0},
                                           CasoTurno{"primaCellaEColonnaCentrale", conMeno, 0, 4}),
                         perNome);

} // namespace
} // namespace gridolo::test
