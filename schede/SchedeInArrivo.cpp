// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schede/SchedeInArrivo.h"

namespace gridolo {

SchedeInArrivo::SchedeInArrivo(std::vector<Scheda>& schede, FonteCasuale& fonte,
                               const Livello& livello)
    : quante_(schede.size()), lavoro_([this, &schede, &fonte, &livello] {
          // Publishing the count with release after the board is written lets a reader that
          // acquires it see the whole board.
          for (std::size_t i = 0; i < schede.size(); ++i) {
              schede[i] = preparaScheda(fonte, livello);
              pronte_.store(i + 1, std::memory_order_release);
              pronte_.notify_all();
          }
      }) {}

void SchedeInArrivo::attendi(std::size_t i) const {
    // `pronte_` is a count and `i` an index: board 2 is ready once the count reaches 3.
    for (std::size_t pronte = pronte_.load(std::memory_order_acquire); pronte <= i;
         pronte = pronte_.load(std::memory_order_acquire)) {
        pronte_.wait(pronte, std::memory_order_acquire);
    }
}

void SchedeInArrivo::attendiTutte() const {
    // With no boards, quante_ - 1 would wrap round and the wait would never end.
    if (quante_ > 0) {
        attendi(quante_ - 1);
    }
}

} // namespace gridolo
