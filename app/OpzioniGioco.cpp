// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/OpzioniGioco.h"

#include "common/OpzioneLivello.h"

namespace gridolo {

namespace {

// Turns the game's command line into start-up options or an early exit with its text. The early
// look for help or version and the full reading build their parser from one description, so both
// know the same options.
const QCommandLineOption muto(QStringLiteral("muto"),
                              QStringLiteral("Parte senza suoni (si riaccendono dal menu "
                                             "\"Suoni\")."));

LineaDiComando lineaDelGioco() {
    return LineaDiComando(
        QStringLiteral("gridolo"),
        QStringLiteral("Gridolo, gioco di aritmetica per bambini: trova il numero e il segno\n"
                       "nascosti nello schema."),
        {muto, opzioneLivello()});
}

} // namespace

std::variant<OpzioniGioco, UscitaSubito> leggiOpzioniGioco(const QStringList& argomenti) {
    LineaDiComando linea = lineaDelGioco();
    if (auto subito = linea.leggi(argomenti)) {
        return *subito;
    }
    const QCommandLineParser& parser = linea.letta();
    // The game takes no positional arguments: "gridolo uno due" ends with an error naming only
    // "uno".
    if (!parser.positionalArguments().isEmpty()) {
        return LineaDiComando::errore(
            QStringLiteral("argomento inatteso \"%1\"").arg(parser.positionalArguments().first()));
    }
    const auto livello = livelloChiesto(parser, opzioneLivello());
    // Must come before the std::get below, which throws when the variant holds an exit instead of
    // a level.
    if (const auto* errore = std::get_if<UscitaSubito>(&livello)) {
        return *errore;
    }
    return OpzioniGioco{.muto = parser.isSet(muto), .livello = std::get<const Livello*>(livello)};
}

// Runs under a plain QCoreApplication, so the arguments may still hold options such as -platform
// that QApplication removes later; an empty result lets start-up go on.
std::optional<UscitaSubito> aiutoOVersioneGioco(const QStringList& argomenti) {
    return lineaDelGioco().leggiSoloTesto(argomenti);
}

} // namespace gridolo
