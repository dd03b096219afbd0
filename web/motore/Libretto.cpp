// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// The booklet for the web page, behind plain C functions: the form's fields read by the
// command's own rules, and the boards made as gridolo-schede makes them, so a seed gives
// the same booklet in both.
#include "engine/Celle.h"
#include "engine/FonteSeminata.h"
#include "engine/Livello.h"
#include "foglio/FoglioLibretto.h"
#include "foglio/RegoleOpzioni.h"
#include "foglio/Schede.h"

#include <array>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <optional>
#include <string>
#include <vector>

namespace gridolo {
namespace {

enum Campo { campoSchede, campoSeme, campoFormato, campoLivello, campi };

struct StatoLibretto {
    std::array<std::string, campi> errori;
    std::vector<std::int32_t> tavola;
    std::string seme;
    std::string stato;
    std::string livello; // the level's words, named on every page
};

StatoLibretto& libretto() {
    static StatoLibretto l;
    return l;
}

// The whole booklet as the page places it, in one table of integers: first the boards,
// the answers, the pages, the number cells and the sign cells a board has; then for each
// board its page, column and row in the page's grid, its blank number cell and sign cell,
// its numbers and its signs as characters (0 for a blank one; no blank sign cell, -1, where
// the level covers none); then for each answer its page, column, row, whether it is
// shaded, the number and the sign (0 where none is asked).
std::vector<std::int32_t> tavola(const std::vector<Scheda>& schede, const Disposizione& d) {
    std::vector<std::int32_t> t{static_cast<std::int32_t>(schede.size()),
                                static_cast<std::int32_t>(d.soluzioni.size()), d.pagine,
                                celleNumero, celleSegno};
    for (std::size_t i = 0; i < schede.size(); ++i) {
        const Scheda& s = schede[i];
        const PostoScheda& p = d.schede[i];
        const int segnoNascosto = s.nascosti.copreSegno ? s.nascosti.opNascosto : -1;
        t.insert(t.end(), {p.pagina, p.colonna, p.riga, s.nascosti.numNascosto, segnoNascosto});
        for (int k = 0; k < celleNumero; ++k) {
            t.push_back(k == s.nascosti.numNascosto ? 0 : numeroDellaCella(s.schema, k));
        }
        for (int j = 0; j < celleSegno; ++j) {
            t.push_back(
                j == segnoNascosto ? 0 : static_cast<std::int32_t>(carattereDelSegno(s.schema, j)));
        }
    }
    for (std::size_t i = 0; i < d.soluzioni.size(); ++i) {
        const Scheda& s = schede[i];
        const PostoSoluzione& p = d.soluzioni[i];
        const char32_t segno =
            s.nascosti.copreSegno ? carattereDelSegno(s.schema, s.nascosti.opNascosto) : 0;
        t.insert(t.end(), {p.pagina, p.colonna, p.riga, p.ombreggiata ? 1 : 0,
                           numeroDellaCella(s.schema, s.nascosti.numNascosto),
                           static_cast<std::int32_t>(segno)});
    }
    return t;
}

} // namespace
} // namespace gridolo

using gridolo::libretto;

extern "C" {

// Reads the form and, when every field is right, makes the boards: 1 then, else 0 and each
// wrong field's words. An empty seed is drawn as the command draws one.
EMSCRIPTEN_KEEPALIVE int libretto_prepara(const char* schede, const char* seme, const char* formato,
                                          const char* livello, int soluzioni) {
    using namespace gridolo;
    auto& l = libretto();
    l.errori = {};
    l.tavola.clear();
    l.stato.clear();
    const auto n = leggiSchede(schede);
    const std::string_view testoSeme(seme);
    const auto s = testoSeme.empty() ? std::optional(semeDallOrologio()) : leggiSeme(testoSeme);
    const auto f = leggiFormato(formato);
    const Livello* chiesto = trovaLivello(livello);
    if (!n) {
        l.errori[campoSchede] = regolaSchede(schede);
    }
    if (!s) {
        l.errori[campoSeme] = regolaSeme(seme);
    }
    if (!f) {
        l.errori[campoFormato] = regolaFormato(formato);
    }
    if (!chiesto) {
        l.errori[campoLivello] = regolaLivello(livello);
    }
    if (!n || !s || !f || !chiesto) {
        return 0;
    }
    FonteSeminata fonte(*s);
    const auto fatte = preparaSchede(*n, fonte, *chiesto);
    l.livello = chiesto->voce;
    const Disposizione d = disponiLibretto(*n, soluzioni != 0, altezzaArea(carta(*f)));
    l.tavola = tavola(fatte, d);
    l.seme = std::to_string(*s);
    l.stato = statoLibretto(*n, d.pagine, *s);
    return 1;
}

// What is wrong with field 0 (boards), 1 (seed), 2 (paper) or 3 (level); empty when right.
EMSCRIPTEN_KEEPALIVE const char* libretto_errore(int campo) {
    const auto& errori = libretto().errori;
    return campo >= 0 && campo < gridolo::campi ? errori[campo].c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const char* libretto_livello() {
    return libretto().livello.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* libretto_seme() {
    return libretto().seme.c_str();
}

// The booklet the form made, as tavola() lays it out; it holds the numbers of boards
// and answers first, 0 before a booklet is made.
EMSCRIPTEN_KEEPALIVE const std::int32_t* libretto_disposizione() {
    static const std::int32_t vuota[2] = {0, 0};
    const auto& t = libretto().tavola;
    return t.empty() ? vuota : t.data();
}

// What the page says once the pages are there.
EMSCRIPTEN_KEEPALIVE const char* libretto_stato() {
    return libretto().stato.c_str();
}

} // extern "C"
