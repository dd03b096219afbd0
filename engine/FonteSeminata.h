// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/FonteCasuale.h"

#include <cstdint>
#include <pcg_random.hpp>

namespace gridolo {

// A random source that ignores reseeds: one stream runs through every board made from it,
// so the same seed replays the same boards and hidden cells, on any machine.
class FonteSeminata final : public FonteCasuale {
public:
    explicit FonteSeminata(std::uint64_t seme) : motore_(seme) {}

    double estrai() override { return estrazioneDaBit(motore_()); }
    void rimescola() override {}

private:
    pcg32 motore_;
};

// A seed from the clock, short enough for a teacher to copy from a page and type again.
std::uint64_t semeDallOrologio();

} // namespace gridolo
