// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the teacher may ask for, and the words that say what was wrong: the command line's
// and the web page's form read them alike. Plain C++, for the WebAssembly build too.
#include "foglio/FoglioLibretto.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gridolo {

inline constexpr int schedeAlPiu = 1000;

// Each reads the text as typed: plain digits, without sign, blanks or a decimal point.
std::optional<int> leggiSchede(std::string_view testo);
std::optional<std::uint64_t> leggiSeme(std::string_view testo);
// A4 or Letter, in any case.
std::optional<Formato> leggiFormato(std::string_view testo);

// What is wrong with a text its reader above refused, to follow the field's or the
// option's name: "vuole un numero intero da 1 a 1000, non "0"".
std::string regolaSchede(std::string_view testo);
std::string regolaSeme(std::string_view testo);
std::string regolaFormato(std::string_view testo);

} // namespace gridolo
