// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Turno.h"

namespace gridolo {

Nascosti pescaNascosti(FonteCasuale& fonte) {
    const auto numero = static_cast<Numero>(interoCasuale(fonte, 0, 8));
    const auto operazione = static_cast<Numero>(interoCasuale(fonte, 0, 5));
    return {numero, operazione};
}

} // namespace gridolo
