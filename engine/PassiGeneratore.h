// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Schema.h"

namespace gridolo {

// The steps generaSchema is made of, apart so that other orderings of them can be
// measured against it.

// A fresh attempt: six operators, three starting numbers, the two results that do not
// depend on the centre, and the centre's starting point. Ten draws.
void iniziaTentativo(Schema& s, FonteCasuale& fonte);

// The next centre candidate with its two results and the two totals.
void provaCandidato(Schema& s);

// The attempt ends at a centre of 100 or once the totals agree while still valido.
inline bool scansioneFinita(const Schema& s) {
    return s.numeri(2, 2) == 100 || (s.valido && s.uguale);
}

inline bool riuscito(const Schema& s) {
    return s.valido && s.uguale;
}

// The sign table from the operator codes.
void scriviSegni(Schema& s);

} // namespace gridolo
