// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/SchemaLivello.h"

#include "engine/Celle.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace gridolo {

namespace {

// k + d * centro: the centre is the second operand of row 2 and of column 2, and every
// sign keeps a corner linear in it once the other three operands are drawn.
struct Lineare {
    std::int64_t k;
    std::int64_t d;
};

Lineare combina(std::int64_t x, Numero codice, Lineare y) {
    switch (codice) {
    case Addizione:
        return {x + y.k, y.d};
    case Sottrazione:
        return {x - y.k, -y.d};
    default:
        return {x * y.k, x * y.d};
    }
}

constexpr Lineare centro{0, 1};

bool conProdotti(const Livello& livello) {
    return std::find(livello.operazioni.begin(), livello.operazioni.end(), Moltiplicazione) !=
           livello.operazioni.end();
}

// Where products may come, half the operands are times-table factors: drawn from the whole
// range, a board of products would hardly ever stay within it.
int operando(FonteCasuale& fonte, const Livello& livello) {
    if (conProdotti(livello) && interoCasuale(fonte, 0, 1) == 0) {
        return interoCasuale(fonte, 1, tabellina);
    }
    return interoCasuale(fonte, 1, livello.massimo);
}

Numero numero(int n) {
    return static_cast<Numero>(n);
}

// One attempt: four operands drawn; the centre is the drawn one where the corner does not
// depend on it, else the one value that closes the corner.
bool tenta(Schema& s, FonteCasuale& fonte, const Livello& l) {
    const int a = operando(fonte, l);
    const int b = operando(fonte, l);
    const int c = operando(fonte, l);
    std::int64_t m = operando(fonte, l);
    const auto r1 = risultato(l, a, b, s.opRiga(1));
    const auto c1 = risultato(l, a, c, s.opColonna(1));
    if (!r1 || !c1) {
        return false;
    }
    const Lineare perColonna = combina(*r1, s.opColonna(3), combina(c, s.opRiga(2), centro));
    const Lineare perRiga = combina(*c1, s.opRiga(3), combina(b, s.opColonna(2), centro));
    if (perColonna.d != perRiga.d) {
        const std::int64_t resto = perRiga.k - perColonna.k;
        const std::int64_t passo = perColonna.d - perRiga.d;
        if (resto % passo != 0) {
            return false;
        }
        m = resto / passo;
    } else if (perColonna.k != perRiga.k) {
        return false;
    }
    if (m < 1 || m > l.massimo) {
        return false;
    }
    const int d = static_cast<int>(m);
    const auto r2 = risultato(l, c, d, s.opRiga(2));
    const auto c2 = risultato(l, b, d, s.opColonna(2));
    if (!r2 || !c2) {
        return false;
    }
    const auto angolo = risultato(l, *r1, *r2, s.opColonna(3));
    if (!angolo || angolo != risultato(l, *c1, *c2, s.opRiga(3))) {
        return false;
    }
    const std::array<int, celleNumero> celle{a, b, *r1, c, d, *r2, *c1, *c2, *angolo};
    for (int k = 0; k < celleNumero; ++k) {
        const Posizione p = posizioneNumero(k);
        s.numeri(p.riga, p.colonna) = numero(celle[static_cast<std::size_t>(k)]);
    }
    s.totColonna = s.totRiga = numero(*angolo);
    return true;
}

} // namespace

std::optional<int> risultato(const Livello& livello, int x, int y, Numero codice) {
    int r = 0;
    switch (codice) {
    case Addizione:
        r = x + y;
        break;
    case Sottrazione:
        r = x - y;
        break;
    case Moltiplicazione:
        if (std::min(x, y) > tabellina) {
            return std::nullopt;
        }
        r = x * y;
        break;
    default:
        return std::nullopt;
    }
    if (r < 1 || r > livello.massimo) {
        return std::nullopt;
    }
    return r;
}

bool cercaNumeri(Schema& schema, FonteCasuale& fonte, const Livello& livello) {
    int tentativi = 0;
    while (!tenta(schema, fonte, livello)) {
        if (++tentativi == tentativiPerSegni) {
            return false;
        }
    }
    schema.valido = schema.uguale = true;
    for (int i = 1; i <= lato; ++i) {
        schema.segni(i, 1) = simboloOperazione(schema.opRiga(i));
        schema.segni(i, 2) = simboloOperazione(schema.opColonna(i));
    }
    return true;
}

void generaSchemaLivello(Schema& schema, FonteCasuale& fonte, const Livello& livello) {
    fonte.rimescola();
    const auto segno = [&] {
        const int n = static_cast<int>(livello.operazioni.size());
        return livello.operazioni[static_cast<std::size_t>(interoCasuale(fonte, 0, n - 1))];
    };
    do {
        for (int i = 1; i <= lato; ++i) {
            schema.opRiga(i) = segno();
            schema.opColonna(i) = segno();
        }
    } while (!cercaNumeri(schema, fonte, livello));
}

void generaSchema(Schema& schema, FonteCasuale& fonte, const Livello& livello) {
    livello.genera(schema, fonte, livello);
}

} // namespace gridolo
