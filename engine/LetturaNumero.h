// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Schema.h"

#include <optional>
#include <string>
#include <string_view>

namespace gridolo {

// How a locale writes numbers: its symbols (UTF-8) and the sizes of its digit groups.
struct Separatori {
    std::string decimale;
    std::string gruppo;
    std::string meno;
    std::string piu;
    std::string esponente;
    char32_t zero = U'0';      // the locale's own digits run from here; ASCII digits always count
    int cifreUltimoGruppo = 3; // the group nearest the decimal separator
    int cifreAltriGruppi = 3;  // every group before it
    int cifreMinimePrimoGruppo = 1; // the fewest digits that may stand before the first separator
};

// The game's own locale: Italian, with its decimal comma.
const Separatori& separatoriItaliani();

// The number a child typed (UTF-8), read with the locale's symbols as Qt's locale-aware
// reader does, then rounded half to even. Nothing when the text is not a finite number or
// its value does not fit in 16 bits.
std::optional<Numero> leggiNumero(std::string_view testo, const Separatori& separatori);

} // namespace gridolo
