// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Schema.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace gridolo {

// One class of the primary school: how big the numbers grow, which signs join them and
// whether a sign is covered. The window, the page and the booklet all read this table.
struct Livello {
    const char* chiave;      // the word on the command line and in the page's address
    const char* voce;        // the menu entry
    const char* descrizione; // what a teacher reads in the help and the manual
    Numero massimo;          // numbers run from 1 to this
    std::span<const Numero> operazioni;
    bool copreSegno; // the first class answers with the number alone
    void (*genera)(Schema&, FonteCasuale&, const Livello&);
};

// A product's smaller factor stays within the times tables.
inline constexpr int tabellina = 10;

// In school order, from the first class to the fifth.
const std::array<Livello, 5>& livelli();

// The third class: the board every front shows when no level is chosen.
const Livello& livelloPredefinito();

// The level of that key, or none.
const Livello* trovaLivello(std::string_view chiave);

// The five keys as "prima, seconda, terza, quarta, quinta", for a message that lists them.
std::string chiaviLivelli();

// What is wrong with a key no level has, to follow the option's or the field's name:
// "vuole uno di prima, seconda, terza, quarta, quinta, non "sesta"".
std::string regolaLivello(std::string_view testo);

} // namespace gridolo
