// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "disegno/NomiAccessibili.h"

#include "disegno/OrdineLettura.h"
#include "disegno/Parole.h"
#include "disegno/Ruoli.h"
#include "engine/Celle.h"

#include <algorithm>
#include <string_view>

namespace gridolo {

// Composes the Italian texts spoken for the window's controls: fixed names, cell names, the score
// and the announcements. nomeFisso() searches the table returned here, and annuncioEsito() builds
// on nomePunteggio(). The tables are local statics, built on first use and handed out by reference
// for the rest of the run.
const std::vector<NomeAccessibile>& nomiFissi() {
    // The picture buttons, the covers and the lines show no text.
    static const std::vector<NomeAccessibile> nomi{
        {ruolo::nuovo, "Nuovo"},
        {ruolo::invio, "Invio"},
        {ruolo::coperturaNumero, "Macchia che nasconde un numero"},
        {ruolo::coperturaSegno, "Stoffa che nasconde un segno"},
        {ruolo::lineaRisultati, "Linea sopra la riga dei risultati"},
        {ruolo::lineaColonnaRisultati, "Linea prima della colonna dei risultati"},
    };
    return nomi;
}

QString nomeFisso(const char* controllo) {
    const auto& nomi = nomiFissi();
    const auto n = std::ranges::find_if(nomi, [controllo](const NomeAccessibile& n) {
        // The string_view makes this compare characters rather than pointers.
        return std::string_view(n.controllo) == controllo;
    });
    return n == nomi.end() ? QString() : QString::fromUtf8(n->nome);
}

QString nomeCella(const char* nome, int elemento, const std::optional<QString>& valore) {
    // Worked out for signs too, but used only in the number branch below.
    const Posizione p = posizioneNumero(elemento);
    // Any name other than the number cells' is taken for a sign, and the element then tells a
    // row's sign from a column's.
    const QString posto =
        std::string_view(nome) == ruolo::cellaNumero
            ? QStringLiteral("Riga %1, colonna %2").arg(p.riga).arg(p.colonna)
        : segnoDiRiga(elemento)
            ? QStringLiteral("Segno della riga %1").arg(lineaDelSegno(elemento))
            : QStringLiteral("Segno della colonna %1").arg(lineaDelSegno(elemento));
    // Only an absent value becomes the hidden word; an empty string is kept, leaving nothing after
    // the colon.
    return posto + QStringLiteral(": ") + valore.value_or(parolaNascosto());
}

QString nomePunteggio(const QString& punteggio) {
    return QString::fromUtf8(parole::punteggio) + QLatin1Char(' ') + punteggio;
}

QString annuncioEsito(const QString& feedback, const QString& punteggio) {
    return feedback + QLatin1Char(' ') + nomePunteggio(punteggio);
}

QString annuncioNuovoSchema() {
    return QString::fromUtf8(parole::nuovoSchema);
}

const std::vector<Didascalia>& didascalie() {
    // The caption comes first in each pair, then its box.
    static const std::vector<Didascalia> coppie{{ruolo::didascaliaNumero, ruolo::casellaNumero},
                                                {ruolo::didascaliaSegno, ruolo::casellaSegno}};
    return coppie;
}

} // namespace gridolo
