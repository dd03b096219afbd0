// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Risposta.h"

#include <algorithm>
#include <array>
#include <limits>

namespace gridolo {

namespace {

// The score stops at the ends of its 16-bit range instead of wrapping round.
Numero conPunto(Numero punteggio, int punto) {
    // The sum is made in int, so 32767 + 1 is 32768 there and is clamped back to 32767 before
    // narrowing.
    return static_cast<Numero>(std::clamp(punteggio + punto,
                                          int{std::numeric_limits<Numero>::min()},
                                          int{std::numeric_limits<Numero>::max()}));
}

// Both forms of rispondi end here, one passing a compared sign, the other a sign that may count as
// right because none is covered.
std::optional<Esito> giudica(std::optional<Numero> numero, bool segnoGiusto, Numero numeroNascosto,
                             Numero punteggio, FonteCasuale& fonte) {
    // This test comes before the draw, so an answer without a number leaves the random source
    // where it was.
    if (!numero) {
        return std::nullopt;
    }
    const bool giusto = segnoGiusto && *numero == numeroNascosto;
    // The cue is drawn from the same range for right and wrong answers, so the source advances
    // alike whichever way the answer goes.
    const int variante = interoCasuale(fonte, 1, 5);
    return Esito{giusto, variante, conPunto(punteggio, giusto ? +1 : -1)};
}

} // namespace

bool stessoSegno(std::string_view digitato, std::string_view nascosto) {
    constexpr std::array<std::string_view, 3> comePer{"x", "X", "*"};
    // Only the typed text is rewritten to "×"; the hidden sign must already be spelled as
    // simboloOperazione spells it. A typed "x" against a hidden "+" is compared as "×" and is
    // wrong.
    if (std::find(comePer.begin(), comePer.end(), digitato) != comePer.end()) {
        digitato = simboloOperazione(Moltiplicazione);
    }
    return digitato == nascosto;
}

std::optional<Esito> rispondi(std::optional<Numero> numero, std::string_view segno,
                              Numero numeroNascosto, std::string_view segnoNascosto,
                              Numero punteggio, FonteCasuale& fonte) {
    return giudica(numero, stessoSegno(segno, segnoNascosto), numeroNascosto, punteggio, fonte);
}

std::optional<Esito> rispondi(std::optional<Numero> numero, std::string_view segno,
                              const Schema& schema, const Nascosti& nascosti, Numero punteggio,
                              FonteCasuale& fonte) {
    // The short circuit matters: with no sign covered, opNascosto holds no drawn cell, and
    // whatever was typed as a sign is ignored.
    const bool segnoGiusto =
        !nascosti.copreSegno || stessoSegno(segno, segnoDellaCella(schema, nascosti.opNascosto));
    return giudica(numero, segnoGiusto, numeroDellaCella(schema, nascosti.numNascosto), punteggio,
                   fonte);
}

} // namespace gridolo
