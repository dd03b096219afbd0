// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Celle.h"
#include "engine/FonteCasuale.h"
#include "engine/Tabella.h"

#include <cstdint>
#include <string>

namespace gridolo {

using Numero = std::int16_t;

inline constexpr Numero Addizione = 1;
inline constexpr Numero Sottrazione = 2;
inline constexpr Numero Moltiplicazione = 3; // the fifth class only

// The whole puzzle: a 3 x 3 board, one operator per row and per column, and the
// generator's working values. Every generation overwrites all of it.
struct Schema {
    Tabella<Numero, lato, lato> numeri;
    Vettore<Numero, lato> opRiga;
    Vettore<Numero, lato> opColonna;
    Tabella<std::string, lato, 2> segni; // (i, 1) row i, (i, 2) column i: "+", "-" or "×"
    bool valido = false;

    Numero totColonna = 0;
    Numero totRiga = 0;
    bool uguale = false;
};

// x op y when it lies in 1..99; otherwise 0, and the attempt is no longer valido.
Numero calcola(Schema& schema, Numero x, Numero y, Numero codice);

// The sign an operator code is written with, as UTF-8 and as one character.
const char* simboloOperazione(Numero codice);
char32_t carattereOperazione(Numero codice);

// Fills the whole schema with a fresh consistent board.
void generaSchema(Schema& schema, FonteCasuale& fonte);

} // namespace gridolo
