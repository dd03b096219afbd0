// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cassert>

namespace gridolo {

// Fixed-size tables addressed from 1, so the board formulas read as (row, column).
template <typename T, int N> class Vettore {
public:
    T& operator()(int i) {
        assert(i >= 1 && i <= N);
        return celle_[i - 1];
    }
    const T& operator()(int i) const {
        assert(i >= 1 && i <= N);
        return celle_[i - 1];
    }
    bool operator==(const Vettore&) const = default;

private:
    std::array<T, N> celle_{};
};

template <typename T, int Righe, int Colonne> class Tabella {
public:
    T& operator()(int r, int c) {
        assert(r >= 1 && r <= Righe && c >= 1 && c <= Colonne);
        return celle_[(r - 1) * Colonne + (c - 1)];
    }
    const T& operator()(int r, int c) const {
        assert(r >= 1 && r <= Righe && c >= 1 && c <= Colonne);
        return celle_[(r - 1) * Colonne + (c - 1)];
    }
    bool operator==(const Tabella&) const = default;

private:
    std::array<T, Righe * Colonne> celle_{};
};

} // namespace gridolo
