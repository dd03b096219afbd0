// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Livello.h"

#include "engine/SchemaLivello.h"

#include <algorithm>

namespace gridolo {

namespace {

// Keeps the five levels in one constant table and answers lookups in it: by key, by default and as
// a printable list of keys. Each row carries its own generator pointer, so code holding a Livello
// can make a board through genera without a switch over the levels. The lookups hand out
// references or pointers into this static table, so a caller frees nothing and may compare levels
// by address.
constexpr std::array<Numero, 1> soloPiu{Addizione};
constexpr std::array<Numero, 2> piuMeno{Addizione, Sottrazione};
constexpr std::array<Numero, 3> conPer{Addizione, Sottrazione, Moltiplicazione};

// The third class keeps the board it always had, draw for draw.
void schemaClassico(Schema& schema, FonteCasuale& fonte, const Livello&) {
    // This must stay the two-argument overload: the three-argument one calls livello.genera, which
    // for this level is schemaClassico again, and would recurse without end.
    generaSchema(schema, fonte);
}

// The operazioni spans only point at the arrays above, so those need static storage to live as
// long as the rows.
const std::array<Livello, 5> tabella{{
    {"prima", "Prima: fino a 20, solo +", "numeri fino a 20, solo addizioni; si nasconde il numero",
     20, soloPiu, false, generaSchemaLivello},
    {"seconda", "Seconda: fino a 50", "numeri fino a 50, addizioni e sottrazioni", 50, piuMeno,
     true, generaSchemaLivello},
    {"terza", "Terza: fino a 99", "numeri fino a 99, addizioni e sottrazioni (lo schema di sempre)",
     99, piuMeno, true, schemaClassico},
    {"quarta", "Quarta: fino a 999", "numeri fino a 999, addizioni e sottrazioni", 999, piuMeno,
     true, generaSchemaLivello},
    {"quinta", "Quinta: anche ×", "numeri fino a 999, anche moltiplicazioni entro le tabelline",
     999, conPer, true, generaSchemaLivello},
}};

} // namespace

const std::array<Livello, 5>& livelli() {
    return tabella;
}

const Livello& livelloPredefinito() {
    // Index 2 is the "terza" row, so inserting or reordering rows above it changes the default.
    return tabella[2];
}

const Livello* trovaLivello(std::string_view chiave) {
    const auto trovato = std::find_if(tabella.begin(), tabella.end(),
                                      [&](const Livello& l) { return l.chiave == chiave; });
    // The whole key must match, case included: "prima" is found, "Prima" gives null.
    return trovato == tabella.end() ? nullptr : &*trovato;
}

std::string chiaviLivelli() {
    std::string chiavi;
    for (const Livello& l : tabella) {
        chiavi += chiavi.empty() ? "" : ", ";
        chiavi += l.chiave;
    }
    return chiavi;
}

std::string regolaLivello(std::string_view testo) {
    return "vuole uno di " + chiaviLivelli() + ", non \"" + std::string(testo) + "\"";
}

} // namespace gridolo
