// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop engine's boards for a list of draws: the start-up board, then TURNS turns,
// each a new board, its hidden cells and one right answer. Draws come on standard input,
// one a line; each board goes out as a line "numeri... | segni... | cella segno valore".
// Usage: schemi_motore TURNS
#include "engine/Risposta.h"
#include "engine/Schema.h"
#include "engine/Turno.h"
#include "tests/support/FonteScriptata.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

void stampa(const gridolo::Schema& s, const gridolo::Nascosti* n) {
    for (int k = 0; k < 9; ++k) {
        std::cout << s.numeri(k / 3 + 1, k % 3 + 1) << ' ';
    }
    std::cout << '|';
    for (int j = 0; j < 6; ++j) {
        std::cout << ' ' << (j < 3 ? s.segni(j + 1, 1) : s.segni(j - 2, 2));
    }
    if (n) {
        const int k = n->numNascosto;
        const int j = n->opNascosto;
        std::cout << " | " << k << ' ' << j << ' ' << s.numeri(k / 3 + 1, k % 3 + 1);
    }
    std::cout << '\n';
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TURNS < draws\n", argv[0]);
        return 2;
    }
    std::vector<double> estrazioni;
    for (std::string riga; std::getline(std::cin, riga);) {
        estrazioni.push_back(std::strtod(riga.c_str(), nullptr));
    }
    gridolo::test::FonteScriptata fonte(std::move(estrazioni));
    gridolo::Schema schema;
    gridolo::generaSchema(schema, fonte);
    stampa(schema, nullptr);
    for (int turno = 0; turno < std::atoi(argv[1]); ++turno) {
        gridolo::generaSchema(schema, fonte);
        const gridolo::Nascosti n = gridolo::pescaNascosti(fonte);
        stampa(schema, &n);
        // The page answers each turn once, which draws the cue.
        gridolo::rispondi(0, "", 0, "", 0, fonte);
    }
    std::cout << "usate " << fonte.usate() << '\n';
    return 0;
}
