// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Turno.h"

#include "engine/Celle.h"

namespace gridolo {

Numero numeroDellaCella(const Schema& schema, int k) {
    const Posizione p = posizioneNumero(k);
    return schema.numeri(p.riga, p.colonna);
}

const std::string& segnoDellaCella(const Schema& schema, int j) {
    return schema.segni(lineaDelSegno(j), segnoDiRiga(j) ? 1 : 2);
}

Nascosti pescaNascosti(FonteCasuale& fonte) {
    const auto numero = static_cast<Numero>(interoCasuale(fonte, 0, celleNumero - 1));
    const auto operazione = static_cast<Numero>(interoCasuale(fonte, 0, celleSegno - 1));
    return {numero, operazione};
}

} // namespace gridolo
