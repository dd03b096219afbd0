// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FonteSeminata.h"

#include <chrono>

namespace gridolo {

std::uint64_t semeDallOrologio() {
    constexpr std::uint64_t semiDiversi = 1'000'000;
    const auto adesso = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Mixed first, so that runs a moment apart do not get neighbouring seeds.
    pcg32 mescola(static_cast<std::uint64_t>(adesso));
    return mescola() % semiDiversi;
}

} // namespace gridolo
