// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/FonteCasuale.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace gridolo::test {

// Gives a fixed sequence of draws, so a test decides the board and the hidden cells.
class FonteScriptata final : public FonteCasuale {
public:
    explicit FonteScriptata(std::vector<double> estrazioni) : estrazioni_(std::move(estrazioni)) {}

    double estrai() override {
        if (usate_ == estrazioni_.size()) {
            throw std::out_of_range("scripted draws used up");
        }
        return estrazioni_[usate_++];
    }
    void rimescola() override { ++rimescolamenti_; }

    std::size_t usate() const { return usate_; }
    int rimescolamenti() const { return rimescolamenti_; }

private:
    std::vector<double> estrazioni_;
    std::size_t usate_ = 0;
    int rimescolamenti_ = 0;
};

// The draw that gives the whole number n out of a..b, as Int(R * (b - a + 1)) + a.
inline double per(int n, int a, int b) {
    return (n - a + 0.5) / (b - a + 1);
}

} // namespace gridolo::test
