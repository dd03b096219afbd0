// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/FonteCasuale.h"
#include "engine/Schema.h"
#include "engine/Turno.h"

#include <optional>
#include <string_view>

namespace gridolo {

// What one click on INVIO decides.
struct Esito {
    bool giusto;
    int variante;     // which of the five right or wrong cues plays, 1 to 5
    Numero punteggio; // the score after the answer
};

// Whether the typed sign is the hidden one: the same text exactly, but a product may be
// typed as "x", "X" or "*" too, as a keyboard has no "×".
bool stessoSegno(std::string_view digitato, std::string_view nascosto);

// The answer against the hidden cells: right when the sign is the hidden one and the
// number equals the hidden number. Nothing when no number was typed, and then
// nothing else happens either: no cue is drawn and the score stays.
std::optional<Esito> rispondi(std::optional<Numero> numero, std::string_view segno,
                              Numero numeroNascosto, std::string_view segnoNascosto,
                              Numero punteggio, FonteCasuale& fonte);

// The same against the board's hidden cells; where no sign is covered the number alone
// decides.
std::optional<Esito> rispondi(std::optional<Numero> numero, std::string_view segno,
                              const Schema& schema, const Nascosti& nascosti, Numero punteggio,
                              FonteCasuale& fonte);

} // namespace gridolo
