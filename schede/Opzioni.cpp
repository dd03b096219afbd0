// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schede/Opzioni.h"

#include "common/OpzioneLivello.h"
#include "foglio/RegoleOpzioni.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace gridolo {

namespace {

// The shared rule's words after the option's name.
UscitaSubito errore(const QString& opzione, const std::string& regola) {
    return LineaDiComando::errore(opzione + u' ' + QString::fromStdString(regola));
}

// For messages that are whole by themselves, such as a clash between options, where no shared rule
// supplies the words.
UscitaSubito errore(const QString& testo) {
    return LineaDiComando::errore(testo);
}

} // namespace

// The checks run one after another and the first that fails ends the reading, so the user hears of
// one mistake at a time. An option left out leaves its field as OpzioniSchede built it.
std::variant<OpzioniSchede, UscitaSubito> leggiOpzioni(const QStringList& argomenti) {
    const QString descrizione =
        QStringLiteral("Scrive un libretto PDF di schemi di Gridolo da stampare per la classe:\n"
                       "quattro schemi a pagina, ognuno con un numero e un segno da trovare,\n"
                       "e in fondo le soluzioni.");
    // The upper bound follows schedeAlPiu, but the 8, like the file name in the next option, is
    // plain text: it has to be kept in step with the real default by hand.
    const QCommandLineOption schede(
        {QStringLiteral("n"), QStringLiteral("schede")},
        QStringLiteral("Quanti schemi, da 1 a %1 (8 se non si dice).").arg(schedeAlPiu),
        QStringLiteral("N"));
    const QCommandLineOption uscita(
        {QStringLiteral("o"), QStringLiteral("uscita")},
        QStringLiteral("Il file da scrivere (schede-gridolo.pdf nella cartella corrente)."),
        QStringLiteral("FILE"));
    const QCommandLineOption formato(QStringLiteral("formato"),
                                     QStringLiteral("Il formato della carta, A4 o Letter. Se non "
                                                    "si dice, A4, o con --stampa quello della "
                                                    "stampante."),
                                     QStringLiteral("A4|Letter"));
    const QCommandLineOption seme(
        QStringLiteral("seme"),
        QStringLiteral("Un numero intero: con lo stesso seme escono gli stessi schemi. Senza, "
                       "il seme si prende dall'orologio; è scritto in fondo a ogni pagina."),
        QStringLiteral("S"));
    const QCommandLineOption senzaSoluzioni(QStringLiteral("senza-soluzioni"),
                                            QStringLiteral("Non aggiunge le pagine delle "
                                                           "soluzioni."));
    const QCommandLineOption sovrascrivi(QStringLiteral("sovrascrivi"),
                                         QStringLiteral("Sostituisce il file se esiste già."));
    const QCommandLineOption stampa(
        QStringLiteral("stampa"),
        QStringLiteral("Manda il libretto alla stampante predefinita invece di scrivere un file."));
    // An option missing from this list would be refused as unknown. The same objects then serve as
    // keys for isSet and value.
    LineaDiComando linea(
        QCoreApplication::applicationName(), descrizione,
        {schede, uscita, formato, seme, opzioneLivello(), senzaSoluzioni, sovrascrivi, stampa});
    // A value means the program is to end at once; the parsed line is used only when there is
    // none.
    if (auto subito = linea.leggi(argomenti)) {
        return *subito;
    }
    const QCommandLineParser& parser = linea.letta();
    // A bare word such as classe.pdf is refused, not taken as the output file; the message names
    // only the first.
    if (!parser.positionalArguments().isEmpty()) {
        return errore(QStringLiteral("argomento inatteso \"%1\" (il file si dà con --uscita)")
                          .arg(parser.positionalArguments().first()));
    }

    OpzioniSchede opzioni;
    if (parser.isSet(schede)) {
        // Kept in a variable because a refusal quotes it: "-n 0" ends with "--schede vuole un
        // numero intero da 1 a 1000, non "0"", under the long name even when the short one was
        // typed.
        const std::string testo = parser.value(schede).toStdString();
        const auto n = leggiSchede(testo);
        if (!n) {
            return errore(QStringLiteral("--schede"), regolaSchede(testo));
        }
        opzioni.schede = *n;
    }
    if (parser.isSet(uscita)) {
        opzioni.uscita = parser.value(uscita);
        // Catches "--uscita=", which counts as set but carries no name.
        if (opzioni.uscita.isEmpty()) {
            return errore(QStringLiteral("--uscita vuole il nome di un file"));
        }
    }
    if (parser.isSet(formato)) {
        const std::string testo = parser.value(formato).toStdString();
        const auto letto = leggiFormato(testo);
        if (!letto) {
            return errore(QStringLiteral("--formato"), regolaFormato(testo));
        }
        // Whatever the reader accepts other than A4 becomes Letter, so a new Formato value would
        // need its own case here.
        opzioni.formato = *letto == Formato::A4 ? QPageSize::A4 : QPageSize::Letter;
    }
    if (parser.isSet(seme)) {
        const std::string testo = parser.value(seme).toStdString();
        opzioni.seme = leggiSeme(testo);
        // Tests whether a number was read, not its value, so a seed of 0 is not mistaken for a
        // refusal.
        if (!opzioni.seme) {
            return errore(QStringLiteral("--seme"), regolaSeme(testo));
        }
    }
    const auto livello = livelloChiesto(parser, opzioneLivello());
    if (const auto* sbagliato = std::get_if<UscitaSubito>(&livello)) {
        return *sbagliato;
    }
    // Only the pointer is copied, so the level has to outlive the options.
    opzioni.livello = std::get<const Livello*>(livello);
    opzioni.soluzioni = !parser.isSet(senzaSoluzioni);
    opzioni.sovrascrivi = parser.isSet(sovrascrivi);
    opzioni.stampa = parser.isSet(stampa);
    // Asks the parser about the file, since the field alone does not tell a typed name from a
    // default. "--stampa -o a.pdf" stops here, while "--stampa --formato Letter" goes through.
    if (opzioni.stampa && (parser.isSet(uscita) || opzioni.sovrascrivi)) {
        return errore(QStringLiteral("--stampa non scrive file: non va con --uscita né con "
                                     "--sovrascrivi"));
    }
    return opzioni;
}

} // namespace gridolo
