// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Turno.h"

namespace gridolo {

Numero numeroDellaCella(const Schema& schema, int k) {
    return schema.numeri(k / 3 + 1, k % 3 + 1);
}

const std::string& segnoDellaCella(const Schema& schema, int j) {
    return j < 3 ? schema.segni(j + 1, 1) : schema.segni(j - 2, 2);
}

Nascosti pescaNascosti(FonteCasuale& fonte) {
    const auto numero = static_cast<Numero>(interoCasuale(fonte, 0, 8));
    const auto operazione = static_cast<Numero>(interoCasuale(fonte, 0, 5));
    return {numero, operazione};
}

} // namespace gridolo
