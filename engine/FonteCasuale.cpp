// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FonteCasuale.h"

#include <chrono>

namespace gridolo {

int interoCasuale(FonteCasuale& fonte, int a, int b) {
    // The product is never negative, so truncation is Int's rounding down.
    return static_cast<int>(fonte.estrai() * (b - a + 1)) + a;
}

FonteOrologio::FonteOrologio() {
    rimescola();
}

double FonteOrologio::estrai() {
    return estrazioneDaBit(motore_());
}

void FonteOrologio::rimescola() {
    const auto adesso = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // A fresh stream per reseed keeps two reseeds within one clock tick apart.
    motore_.seed(static_cast<std::uint64_t>(adesso), ++rimescolamenti_);
}

} // namespace gridolo
