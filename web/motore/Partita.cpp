// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's state for the web page, behind plain C functions the page calls: the same
// engine and answer check as the window's. A covered cell's value never leaves here.
#include "engine/Celle.h"
#include "engine/LetturaNumero.h"
#include "engine/Livello.h"
#include "engine/Risposta.h"
#include "engine/Schema.h"
#include "engine/SchemaLivello.h"
#include "engine/Turno.h"

#include <emscripten/emscripten.h>
#include <string>
#include <vector>

namespace gridolo {
namespace {

#ifdef GRIDOLO_PROVA
// Draws the test gives, then the clock's: only in the page built for the tests.
class FonteDiProva final : public FonteCasuale {
public:
    double estrai() override {
        if (prossima_ < estrazioni_.size()) {
            return estrazioni_[prossima_++];
        }
        return orologio_.estrai();
    }
    void rimescola() override { orologio_.rimescola(); }
    void aggiungi(double r) { estrazioni_.push_back(r); }

private:
    std::vector<double> estrazioni_;
    std::size_t prossima_ = 0;
    FonteOrologio orologio_;
};
using Fonte = FonteDiProva;
#else
using Fonte = FonteOrologio;
#endif

struct Partita {
    Fonte fonte;
    const Livello* livello = &livelloPredefinito();
    Schema schema;
    Numero punteggio = 0;
    Nascosti nascosti;
    bool turnoIniziato = false;
};

Partita& partita() {
    static Partita p;
    return p;
}

} // namespace
} // namespace gridolo

using gridolo::partita;

extern "C" {

// The level of that key, from the address or the menu: 1 then; 0 for a key no level has,
// and the third class is played.
EMSCRIPTEN_KEEPALIVE int gridolo_livello(const char* chiave) {
    const gridolo::Livello* l = gridolo::trovaLivello(chiave);
    partita().livello = l ? l : &gridolo::livelloPredefinito();
    return l ? 1 : 0;
}

// How many signs the level offers, and sign k of them as its character's code.
EMSCRIPTEN_KEEPALIVE int gridolo_segni() {
    return static_cast<int>(partita().livello->operazioni.size());
}

EMSCRIPTEN_KEEPALIVE int gridolo_segno_offerto(int k) {
    const auto& operazioni = partita().livello->operazioni;
    if (k < 0 || static_cast<std::size_t>(k) >= operazioni.size()) {
        return 0;
    }
    return static_cast<int>(gridolo::carattereOperazione(operazioni[static_cast<std::size_t>(k)]));
}

// 0 where the level covers no sign and the number alone is the answer.
EMSCRIPTEN_KEEPALIVE int gridolo_copre_segno() {
    return partita().livello->copreSegno ? 1 : 0;
}

// Start-up: the first board, whole, and the score at 0.
EMSCRIPTEN_KEEPALIVE void gridolo_avvia() {
    auto& p = partita();
    gridolo::generaSchema(p.schema, p.fonte, *p.livello);
    p.punteggio = 0;
}

// A new turn: a fresh board, then the number cell and the sign cell to cover.
EMSCRIPTEN_KEEPALIVE void gridolo_nuovo() {
    auto& p = partita();
    gridolo::generaSchema(p.schema, p.fonte, *p.livello);
    p.nascosti = gridolo::pescaNascosti(p.fonte, p.schema, *p.livello);
    p.turnoIniziato = true;
}

EMSCRIPTEN_KEEPALIVE int gridolo_cella_nascosta() {
    return partita().turnoIniziato ? partita().nascosti.numNascosto : -1;
}

// -1 before the first turn and where the level covers no sign.
EMSCRIPTEN_KEEPALIVE int gridolo_segno_nascosto() {
    const auto& p = partita();
    return p.turnoIniziato && p.nascosti.copreSegno ? p.nascosti.opNascosto : -1;
}

// Number cell k, numbered as in engine/Celle.h; 0, which no board holds, for the covered
// one.
EMSCRIPTEN_KEEPALIVE int gridolo_cella(int k) {
    if (k < 0 || k >= gridolo::celleNumero || k == gridolo_cella_nascosta()) {
        return 0;
    }
    return gridolo::numeroDellaCella(partita().schema, k);
}

// Sign cell j (0 to 5) as its character's code, '+', '-' or '×'; 0 for the covered one.
EMSCRIPTEN_KEEPALIVE int gridolo_segno(int j) {
    if (j < 0 || j >= gridolo::celleSegno || j == gridolo_segno_nascosto()) {
        return 0;
    }
    return static_cast<int>(gridolo::carattereDelSegno(partita().schema, j));
}

// An answer: 0 when the number box holds no number, else the cue variant 1 to 5, negative
// when the answer is wrong.
EMSCRIPTEN_KEEPALIVE int gridolo_invio(const char* numero, const char* segnoScelto) {
    auto& p = partita();
    const auto esito =
        gridolo::rispondi(gridolo::leggiNumero(numero, gridolo::separatoriItaliani()), segnoScelto,
                          p.schema, p.nascosti, p.punteggio, p.fonte);
    if (!esito) {
        return 0;
    }
    p.punteggio = esito->punteggio;
    return esito->giusto ? esito->variante : -esito->variante;
}

EMSCRIPTEN_KEEPALIVE int gridolo_punteggio() {
    return partita().punteggio;
}

#ifdef GRIDOLO_PROVA
EMSCRIPTEN_KEEPALIVE void gridolo_prova_estrazione(double r) {
    partita().fonte.aggiungi(r);
}
#endif

} // extern "C"
