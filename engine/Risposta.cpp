// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Risposta.h"

#include <algorithm>
#include <limits>

namespace gridolo {

namespace {

// The score stops at the ends of its 16-bit range instead of wrapping round.
Numero conPunto(Numero punteggio, int punto) {
    return static_cast<Numero>(std::clamp(punteggio + punto,
                                          int{std::numeric_limits<Numero>::min()},
                                          int{std::numeric_limits<Numero>::max()}));
}

} // namespace

std::optional<Esito> rispondi(std::optional<Numero> numero, std::string_view segno,
                              Numero numeroNascosto, std::string_view segnoNascosto,
                              Numero punteggio, FonteCasuale& fonte) {
    if (!numero) {
        return std::nullopt;
    }
    const bool giusto = segno == segnoNascosto && *numero == numeroNascosto;
    const int variante = interoCasuale(fonte, 1, 5);
    return Esito{giusto, variante, conPunto(punteggio, giusto ? +1 : -1)};
}

} // namespace gridolo
