// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "foglio/Schede.h"

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace gridolo {

// A booklet's boards made on a worker, in order, into `schede` (already of the booklet's
// size), while the pages are drawn: drawing waits only for the board it is at. The boards
// come from `fonte` in the same order as one by one, so a seed still gives its booklet.
class SchedeInArrivo {
public:
    SchedeInArrivo(std::vector<Scheda>& schede, FonteCasuale& fonte, const Livello& livello);

    SchedeInArrivo(const SchedeInArrivo&) = delete;
    SchedeInArrivo& operator=(const SchedeInArrivo&) = delete;

    // Returns once board `i` and those before it are made.
    void attendi(std::size_t i) const;
    void attendiTutte() const;

private:
    std::size_t quante_;
    std::atomic<std::size_t> pronte_{0};
    std::jthread lavoro_;
};

} // namespace gridolo
