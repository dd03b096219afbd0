// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// The booklet for the web page, behind plain C functions: the form's fields read by the
// command's own rules, and the boards made as gridolo-schede makes them, so a seed gives
// the same booklet in both.
#include "engine/FonteSeminata.h"
#include "foglio/FoglioLibretto.h"
#include "foglio/RegoleOpzioni.h"
#include "foglio/Schede.h"

#include <array>
#include <emscripten/emscripten.h>
#include <optional>
#include <string>

namespace gridolo {
namespace {

enum Campo { campoSchede, campoSeme, campoFormato, campi };

struct StatoLibretto {
    std::string testi;
    std::array<std::string, campi> errori;
    std::vector<Scheda> schede;
    std::string seme;
    double altezza = 0;
    bool soluzioni = true;
};

StatoLibretto& libretto() {
    static StatoLibretto l;
    return l;
}

const Scheda* trova(int i) {
    const auto& schede = libretto().schede;
    return i >= 0 && static_cast<std::size_t>(i) < schede.size() ? &schede[i] : nullptr;
}

} // namespace
} // namespace gridolo

using gridolo::libretto;

extern "C" {

// Room for the page to write the form's texts into, as UTF-8 with their ends marked.
EMSCRIPTEN_KEEPALIVE char* libretto_spazio(int byte) {
    auto& testi = libretto().testi;
    testi.assign(static_cast<std::size_t>(byte > 0 ? byte : 0), '\0');
    return testi.data();
}

// Reads the form and, when every field is right, makes the boards: 1 then, else 0 and each
// wrong field's words. An empty seed is drawn as the command draws one.
EMSCRIPTEN_KEEPALIVE int libretto_prepara(const char* schede, const char* seme, const char* formato,
                                          int soluzioni) {
    using namespace gridolo;
    auto& l = libretto();
    l.errori = {};
    l.schede.clear();
    const auto n = leggiSchede(schede);
    const std::string_view testoSeme(seme);
    const auto s = testoSeme.empty() ? std::optional(semeDallOrologio()) : leggiSeme(testoSeme);
    const auto f = leggiFormato(formato);
    if (!n) {
        l.errori[campoSchede] = regolaSchede(schede);
    }
    if (!s) {
        l.errori[campoSeme] = regolaSeme(seme);
    }
    if (!f) {
        l.errori[campoFormato] = regolaFormato(formato);
    }
    if (!n || !s || !f) {
        return 0;
    }
    FonteSeminata fonte(*s);
    l.schede = preparaSchede(*n, fonte);
    l.seme = std::to_string(*s);
    l.altezza = altezzaArea(carta(*f));
    l.soluzioni = soluzioni != 0;
    return 1;
}

// What is wrong with field 0 (boards), 1 (seed) or 2 (paper); empty when it is right.
EMSCRIPTEN_KEEPALIVE const char* libretto_errore(int campo) {
    const auto& errori = libretto().errori;
    return campo >= 0 && campo < gridolo::campi ? errori[campo].c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const char* libretto_seme() {
    return libretto().seme.c_str();
}

EMSCRIPTEN_KEEPALIVE int libretto_schede() {
    return static_cast<int>(libretto().schede.size());
}

EMSCRIPTEN_KEEPALIVE int libretto_pagine() {
    const auto& l = libretto();
    return gridolo::pagineLibretto(static_cast<int>(l.schede.size()), l.soluzioni, l.altezza);
}

// Rows of an answer column on the chosen paper.
EMSCRIPTEN_KEEPALIVE int libretto_righe_soluzioni() {
    return gridolo::righeSoluzioni(libretto().altezza);
}

// Board i's number cell k (0 to 8, row by row); 0 for no such board.
EMSCRIPTEN_KEEPALIVE int libretto_numero(int i, int k) {
    const auto* s = gridolo::trova(i);
    return s && k >= 0 && k < 9 ? gridolo::numeroDellaCella(s->schema, k) : 0;
}

// Board i's sign cell j (0 to 5) as its character, '+' or '-'.
EMSCRIPTEN_KEEPALIVE int libretto_segno(int i, int j) {
    const auto* s = gridolo::trova(i);
    return s && j >= 0 && j < 6 ? gridolo::segnoDellaCella(s->schema, j).front() : 0;
}

// The number cell and the sign cell board i leaves blank.
EMSCRIPTEN_KEEPALIVE int libretto_numero_nascosto(int i) {
    const auto* s = gridolo::trova(i);
    return s ? s->nascosti.numNascosto : -1;
}

EMSCRIPTEN_KEEPALIVE int libretto_segno_nascosto(int i) {
    const auto* s = gridolo::trova(i);
    return s ? s->nascosti.opNascosto : -1;
}

} // extern "C"
