#include "Schema.h"

namespace gridolo {

namespace {

const char* simbolo(Numero codice) {
    return codice == Addizione ? "+" : "-";
}

void estraiOperatori(Schema& s, FonteCasuale& fonte) {
    for (int i = 1; i <= 3; ++i) {
        s.opRiga(i) = static_cast<Numero>(interoCasuale(fonte, 1, 2));
        s.opColonna(i) = static_cast<Numero>(interoCasuale(fonte, 1, 2));
    }
}

// Walks the centre upward until both totals agree. Once valido is cleared the attempt
// can never succeed, and no draw happens in here, so giving up at once changes no board.
void scansionaCentro(Schema& s) {
    while (s.valido) {
        ++s.numeri(2, 2);
        s.numeri(2, 3) = calcola(s, s.numeri(2, 1), s.numeri(2, 2), s.opRiga(2));
        s.numeri(3, 2) = calcola(s, s.numeri(1, 2), s.numeri(2, 2), s.opColonna(2));
        s.totColonna = calcola(s, s.numeri(1, 3), s.numeri(2, 3), s.opColonna(3));
        s.totRiga = calcola(s, s.numeri(3, 1), s.numeri(3, 2), s.opRiga(3));
        s.uguale = s.totColonna == s.totRiga;
        if (s.uguale) {
            s.numeri(3, 3) = s.totColonna;
        }
        if (s.numeri(2, 2) == 100 || (s.valido && s.uguale)) {
            return;
        }
    }
}

bool tentativo(Schema& s, FonteCasuale& fonte) {
    estraiOperatori(s, fonte);
    s.valido = true;
    s.numeri(1, 1) = static_cast<Numero>(interoCasuale(fonte, 2, 21));
    s.numeri(1, 2) = static_cast<Numero>(interoCasuale(fonte, 1, 25));
    s.numeri(2, 1) = static_cast<Numero>(interoCasuale(fonte, 1, 25));
    s.numeri(1, 3) = calcola(s, s.numeri(1, 1), s.numeri(1, 2), s.opRiga(1));
    s.numeri(3, 1) = calcola(s, s.numeri(1, 1), s.numeri(2, 1), s.opColonna(1));
    s.numeri(2, 2) = static_cast<Numero>(interoCasuale(fonte, 0, 29));
    scansionaCentro(s);
    return s.valido && s.uguale;
}

} // namespace

Numero calcola(Schema& schema, Numero x, Numero y, Numero codice) {
    int somma = 0;
    if (codice == Addizione) {
        somma = x + y;
    } else if (codice == Sottrazione) {
        somma = x - y;
    } else {
        schema.valido = false;
        return 0;
    }
    if (somma > 0 && somma < 100) {
        return static_cast<Numero>(somma);
    }
    schema.valido = false;
    return 0;
}

void generaSchema(Schema& schema, FonteCasuale& fonte) {
    fonte.rimescola();
    while (!tentativo(schema, fonte)) {
    }
    for (int i = 1; i <= 3; ++i) {
        schema.segni(i, 1) = simbolo(schema.opRiga(i));
        schema.segni(i, 2) = simbolo(schema.opColonna(i));
    }
}

} // namespace gridolo
