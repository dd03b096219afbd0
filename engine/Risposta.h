// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/FonteCasuale.h"
#include "engine/Schema.h"

#include <optional>
#include <string_view>

namespace gridolo {

// What one click on INVIO decides.
struct Esito {
    bool giusto;
    int variante;     // which of the five right or wrong cues plays, 1 to 5
    Numero punteggio; // the score after the answer
};

// The answer against the hidden cells: right when the sign text is exactly the hidden one
// and the number equals the hidden number. Nothing when no number was typed, and then
// nothing else happens either: no cue is drawn and the score stays.
std::optional<Esito> rispondi(std::optional<Numero> numero, std::string_view segno,
                              Numero numeroNascosto, std::string_view segnoNascosto,
                              Numero punteggio, FonteCasuale& fonte);

} // namespace gridolo
