// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <pcg_random.hpp>

namespace gridolo {

// The one random source of the game: uniform draws in [0, 1), reseeded from the clock.
class FonteCasuale {
public:
    virtual ~FonteCasuale() = default;
    virtual double estrai() = 0;
    virtual void rimescola() = 0;
};

// Int(R * (b - a + 1)) + a: every random whole number of the game is drawn this way.
int interoCasuale(FonteCasuale& fonte, int a, int b);

// 32 random bits scaled by 2^-32: never reaches 1.0, unlike generate_canonical on some
// standard libraries, and plenty for draws of at most a hundred values.
inline double estrazioneDaBit(std::uint32_t bit) {
    return static_cast<double>(bit) * 0x1.0p-32;
}

class FonteOrologio final : public FonteCasuale {
public:
    FonteOrologio();
    double estrai() override;
    void rimescola() override;

private:
    pcg32 motore_;
    std::uint64_t rimescolamenti_ = 0;
};

} // namespace gridolo
