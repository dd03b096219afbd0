// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "disegno/OrdineLettura.h"

#include "disegno/Parole.h"
#include "disegno/Ruoli.h"
#include "engine/Celle.h"

namespace gridolo {

namespace {

// Describes the board twice, as a flat reading order and as six equations, and turns an equation
// into a sentence. Both lists name their cells through the same helpers, which take rows and
// columns counted from 1. testoEquazione() asks a callback for each value, so it needs no
// knowledge of covers.
constexpr Cella numero(int riga, int colonna) {
    return {ruolo::cellaNumero, cellaNumero(riga, colonna)};
}
constexpr Cella segnoRiga(int riga) {
    return {ruolo::cellaSegno, segnoDellaRiga(riga)};
}
constexpr Cella segnoColonna(int colonna) {
    return {ruolo::cellaSegno, segnoDellaColonna(colonna)};
}

} // namespace

const std::vector<Cella>& ordineDiLettura() {
    // The lambda runs once, on the first call; later calls return the same vector.
    static const std::vector<Cella> ordine = [] {
        std::vector<Cella> o;
        for (int r = 1; r <= lato; ++r) {
            o.insert(o.end(), {numero(r, 1), segnoRiga(r), numero(r, 2), numero(r, 3)});
            // The column signs stand between rows 1 and 2.
            if (r == 1) {
                // Three column signs after the four cells of row 1 bring the total to 4 + 3 + 4 +
                // 4 = 15.
                for (int c = 1; c <= lato; ++c) {
                    o.push_back(segnoColonna(c));
                }
            }
        }
        return o;
    }();
    return ordine;
}

const std::vector<Equazione>& equazioni() {
    // Cells are shared between equations: numero(1, 3) is the result of row 1 and an operand of
    // column 3, and numero(3, 3) is the result of both row 3 and column 3.
    static const std::vector<Equazione> tutte{
        {"Riga 1", {numero(1, 1), numero(1, 2)}, segnoRiga(1), numero(1, 3)},
        {"Riga 2", {numero(2, 1), numero(2, 2)}, segnoRiga(2), numero(2, 3)},
        {"Riga 3", {numero(3, 1), numero(3, 2)}, segnoRiga(3), numero(3, 3)},
        {"Colonna 1", {numero(1, 1), numero(2, 1)}, segnoColonna(1), numero(3, 1)},
        {"Colonna 2", {numero(1, 2), numero(2, 2)}, segnoColonna(2), numero(3, 2)},
        {"Colonna 3", {numero(1, 3), numero(2, 3)}, segnoColonna(3), numero(3, 3)},
    };
    return tutte;
}

QString parolaNascosto() {
    return QString::fromUtf8(parole::nascosto);
}

QString testoEquazione(const Equazione& e, const ValoreCella& valore) {
    const auto detto = [&valore](const Cella& c) { return valore(c).value_or(parolaNascosto()); };
    // The sign is passed between the operands to match the spoken order. One arg() call fills all
    // the places at once, so a "%" inside a value is not taken for a placeholder.
    return QStringLiteral("%1: %2 %3 %4 = %5")
        .arg(QString::fromLatin1(e.nome), detto(e.operandi[0]), detto(e.segno),
             detto(e.operandi[1]), detto(e.risultato));
}

} // namespace gridolo
