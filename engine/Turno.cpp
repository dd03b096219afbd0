// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Turno.h"

#include "engine/Celle.h"
#include "engine/SchemaLivello.h"

#include <vector>

namespace gridolo {

// Translates flat cell indices into places on the board and picks which number and sign a turn
// hides. A sign index is split by lineaDelSegno and segnoDiRiga into a line and a direction, and
// the sign functions share that split. The level's pescaNascosti needs a finished board, because
// segnoDeterminato recalculates each line with risultato. The number cell is drawn before the sign
// cell, an order that has to stay for the same draws to hide the same cells.
Numero numeroDellaCella(const Schema& schema, int k) {
    const Posizione p = posizioneNumero(k);
    return schema.numeri(p.riga, p.colonna);
}

const std::string& segnoDellaCella(const Schema& schema, int j) {
    return schema.segni(lineaDelSegno(j), segnoDiRiga(j) ? 1 : 2);
}

char32_t carattereDelSegno(const Schema& schema, int j) {
    const int i = lineaDelSegno(j);
    return carattereOperazione(segnoDiRiga(j) ? schema.opRiga(i) : schema.opColonna(i));
}

Nascosti pescaNascosti(FonteCasuale& fonte) {
    const auto numero = static_cast<Numero>(interoCasuale(fonte, 0, celleNumero - 1));
    const auto operazione = static_cast<Numero>(interoCasuale(fonte, 0, celleSegno - 1));
    return {numero, operazione};
}

bool segnoDeterminato(const Schema& schema, int j, const Livello& livello) {
    const int i = lineaDelSegno(j);
    const auto cella = [&](int posto) {
        return segnoDiRiga(j) ? schema.numeri(i, posto) : schema.numeri(posto, i);
    };
    int veri = 0;
    for (const Numero codice : livello.operazioni) {
        // An empty risultato never equals a number, so a sign the level refuses adds 0. For 6, 1,
        // 6 the signs give 7, 5 and 6, so only the product counts and its sign may be covered.
        veri += risultato(livello, cella(1), cella(2), codice) == cella(3);
    }
    return veri == 1;
}

Nascosti pescaNascosti(FonteCasuale& fonte, const Schema& schema, const Livello& livello) {
    Nascosti nascosti;
    nascosti.numNascosto = static_cast<Numero>(interoCasuale(fonte, 0, celleNumero - 1));
    nascosti.copreSegno = livello.copreSegno;
    // Returns before any sign draw, leaving opNascosto at its default 0.
    if (!livello.copreSegno) {
        return nascosti;
    }
    std::vector<Numero> celle;
    for (Numero j = 0; j < celleSegno; ++j) {
        if (segnoDeterminato(schema, j, livello)) {
            celle.push_back(j);
        }
    }
    // The list is not empty for a consistent board: two signs agree only on 2, 2, 4, and if rows 1
    // and 2 both read so, column 3 starts 4, 4 and is determined.
    const int scelta = interoCasuale(fonte, 0, static_cast<int>(celle.size()) - 1);
    nascosti.opNascosto = celle[static_cast<std::size_t>(scelta)];
    return nascosti;
}

} // namespace gridolo
