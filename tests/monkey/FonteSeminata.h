// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/FonteCasuale.h"

#include <cstdint>
#include <pcg_random.hpp>

namespace gridolo::test {

// A random source that ignores reseeds: the same seed replays the same boards and draws.
class FonteSeminata final : public FonteCasuale {
public:
    explicit FonteSeminata(std::uint64_t seme) : motore_(seme) {}

    double estrai() override { return static_cast<double>(motore_()) * 0x1.0p-32; }
    void rimescola() override {}

private:
    pcg32 motore_;
};

} // namespace gridolo::test
