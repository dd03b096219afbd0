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
    // 32 random bits scaled by 2^-32: never reaches 1.0, unlike generate_canonical on
    // some standard libraries, and plenty for draws of at most a hundred values.
    return static_cast<double>(motore_()) * 0x1.0p-32;
}

void FonteOrologio::rimescola() {
    const auto adesso = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // A fresh stream per reseed keeps two reseeds within one clock tick apart.
    motore_.seed(static_cast<std::uint64_t>(adesso), ++rimescolamenti_);
}

} // namespace gridolo
