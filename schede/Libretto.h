// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "foglio/Schede.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace gridolo {

// What a booklet holds: its boards, the seed they came from, and whether the answer key
// follows them.
struct Libretto {
    std::vector<Scheda> schede;
    std::uint64_t seme = 0;
    bool soluzioni = true;
    const Livello* livello = &livelloPredefinito(); // named on every page
};

// The booklet's name, on the print queue and in the PDF.
QString titoloLibretto(const Libretto& libretto);

} // namespace gridolo
