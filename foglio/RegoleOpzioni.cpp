// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "foglio/RegoleOpzioni.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace gridolo {

namespace {

// Turns option texts into values and words the complaint for a text that is refused. Counts and
// seeds both go through intero, which takes nothing but digits, so empty text, signs and spaces
// yield no value; formats are matched against the paper table instead. A reader reports failure
// only by an empty optional, and the caller then asks the matching regola function for the
// message. Those messages take their limits from the same constants and table the readers check,
// so the two stay in step.
std::optional<std::uint64_t> intero(std::string_view testo) {
    // Plain algorithms: the WebAssembly build's library has few of the ranges ones.
    const bool soloCifre = !testo.empty() && std::all_of(testo.begin(), testo.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    std::uint64_t valore = 0;
    if (!soloCifre) {
        return std::nullopt;
    }
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    // Digits alone can still overflow: 18446744073709551616 is one past the 64-bit range and is
    // refused. Leading zeros are accepted, so "007" reads as 7.
    if (errore != std::errc() || fine != testo.data() + testo.size()) {
        return std::nullopt;
    }
    return valore;
}

bool uguali(std::string_view a, std::string_view b) {
    // Passing both ends makes lengths count, so "A" does not match "A4". The unsigned char
    // parameters keep bytes above 127 from reaching tolower as negative values, which it does not
    // allow.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

std::string nonQuesto(std::string regola, std::string_view testo) {
    return regola.append(", non \"").append(testo).append("\"");
}

} // namespace

std::optional<int> leggiSchede(std::string_view testo) {
    const auto n = intero(testo);
    // The limits are checked at 64 bits before narrowing; cast first, 4294967297 would become 1 in
    // a 32-bit int and look acceptable.
    if (!n || *n < 1 || *n > static_cast<std::uint64_t>(schedeAlPiu)) {
        return std::nullopt;
    }
    return static_cast<int>(*n);
}

std::optional<std::uint64_t> leggiSeme(std::string_view testo) {
    return intero(testo);
}

std::optional<Formato> leggiFormato(std::string_view testo) {
    for (const Carta& c : carte()) {
        // Case is ignored, so "a4" and "LETTER" are both accepted, but surrounding spaces are not.
        if (uguali(testo, c.nome)) {
            return c.formato;
        }
    }
    return std::nullopt;
}

std::string regolaSchede(std::string_view testo) {
    return nonQuesto("vuole un numero intero da 1 a " + std::to_string(schedeAlPiu), testo);
}

std::string regolaSeme(std::string_view testo) {
    // The upper limit is the largest value intero can hold, and 0 is a valid seed although it is
    // not a valid count.
    return nonQuesto("vuole un numero intero da 0 a " +
                         std::to_string(std::numeric_limits<std::uint64_t>::max()),
                     testo);
}

std::string regolaFormato(std::string_view testo) {
    std::string nomi;
    for (const Carta& c : carte()) {
        // The joiner is skipped while nomi is still empty, which gives "A4 o Letter"; a paper
        // added to the table appears here by itself.
        nomi.append(nomi.empty() ? "" : " o ").append(c.nome);
    }
    return nonQuesto("vuole " + nomi, testo);
}

} // namespace gridolo
