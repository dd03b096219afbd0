// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Schema.h"

#include "engine/PassiGeneratore.h"

namespace gridolo {

namespace {

// Builds a board from three drawn numbers and six drawn operators, then walks the centre upward
// until the two ways to the bottom-right corner agree. generaSchema drives the loop:
// iniziaTentativo draws, provaCandidato recomputes what depends on the centre, and calcola clears
// valido when a result leaves its range, which ends the attempt. Signs are written as text only
// after success. The order of the draws determines the board, so adding, dropping or swapping one
// changes what a given source state produces.
Numero estrai(FonteCasuale& fonte, int a, int b) {
    return static_cast<Numero>(interoCasuale(fonte, a, b));
}

} // namespace

const char* simboloOperazione(Numero codice) {
    switch (codice) {
    case Addizione:
        return "+";
    case Moltiplicazione:
        return "×";
    // Codes other than 1 and 3 are written as minus, even the 0 of a Schema not yet generated.
    default:
        return "-";
    }
}

char32_t carattereOperazione(Numero codice) {
    switch (codice) {
    case Addizione:
        return U'+';
    case Moltiplicazione:
        return U'×';
    default:
        return U'-';
    }
}

void iniziaTentativo(Schema& s, FonteCasuale& fonte) {
    for (int i = 1; i <= 3; ++i) {
        s.opRiga(i) = estrai(fonte, 1, 2);
        s.opColonna(i) = estrai(fonte, 1, 2);
    }
    // Set before the first calcola below, because calcola only clears the flag and never sets it.
    s.valido = true;
    s.numeri(1, 1) = estrai(fonte, 2, 21);
    s.numeri(1, 2) = estrai(fonte, 1, 25);
    s.numeri(2, 1) = estrai(fonte, 1, 25);
    s.numeri(1, 3) = calcola(s, s.numeri(1, 1), s.numeri(1, 2), s.opRiga(1));
    s.numeri(3, 1) = calcola(s, s.numeri(1, 1), s.numeri(2, 1), s.opColonna(1));
    // provaCandidato increments before it computes, so 0..29 here means the first centre tried is
    // 1..30.
    s.numeri(2, 2) = estrai(fonte, 0, 29);
}

void provaCandidato(Schema& s) {
    ++s.numeri(2, 2);
    s.numeri(2, 3) = calcola(s, s.numeri(2, 1), s.numeri(2, 2), s.opRiga(2));
    s.numeri(3, 2) = calcola(s, s.numeri(1, 2), s.numeri(2, 2), s.opColonna(2));
    // With 10, 5 and 3 drawn and six plus signs, centre m gives 15 + (3 + m) and 13 + (5 + m),
    // both 18 + m, so the first candidate already closes the board.
    s.totColonna = calcola(s, s.numeri(1, 3), s.numeri(2, 3), s.opColonna(3));
    s.totRiga = calcola(s, s.numeri(3, 1), s.numeri(3, 2), s.opRiga(3));
    // Two failed totals are both 0 and compare equal too, which is why scansioneFinita and
    // riuscito ask for valido as well.
    s.uguale = s.totColonna == s.totRiga;
    if (s.uguale) {
        s.numeri(3, 3) = s.totColonna;
    }
}

void scriviSegni(Schema& s) {
    for (int i = 1; i <= 3; ++i) {
        s.segni(i, 1) = simboloOperazione(s.opRiga(i));
        s.segni(i, 2) = simboloOperazione(s.opColonna(i));
    }
}

Numero calcola(Schema& schema, Numero x, Numero y, Numero codice) {
    int somma = 0;
    if (codice == Addizione) {
        somma = x + y;
    } else if (codice == Sottrazione) {
        somma = x - y;
    } else {
        // A product code also ends here, as this path knows only sums and differences.
        schema.valido = false;
        return 0;
    }
    // The sum is an int, so it is tested before narrowing: 60 + 45 = 105 is refused, and so is 7 -
    // 7 = 0.
    if (somma > 0 && somma < 100) {
        return static_cast<Numero>(somma);
    }
    schema.valido = false;
    return 0;
}

void generaSchema(Schema& schema, FonteCasuale& fonte) {
    // Called once for each board, not for each attempt, so retries go on drawing from the same
    // sequence.
    fonte.rimescola();
    do {
        iniziaTentativo(schema, fonte);
        // Once valido is cleared the attempt can never succeed, and no draw happens in
        // the scan, so giving up at once changes no board.
        while (schema.valido) {
            provaCandidato(schema);
            if (scansioneFinita(schema)) {
                break;
            }
        }
    } while (!riuscito(schema));
    scriviSegni(schema);
}

} // namespace gridolo
