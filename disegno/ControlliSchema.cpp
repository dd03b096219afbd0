// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "disegno/ControlliSchema.h"

#include "disegno/Ruoli.h"

#include <algorithm>
#include <cstring>

namespace gridolo {

// Picks a board's controls out of the form's table, cells by name and lines by type, and measures
// the area they cover together.
bool eNumero(const Controllo& c) {
    return std::strcmp(c.nome, ruolo::cellaNumero) == 0;
}

bool eSegno(const Controllo& c) {
    return std::strcmp(c.nome, ruolo::cellaSegno) == 0;
}

bool eLinea(const Controllo& c) {
    return c.tipo == Tipo::linea;
}

bool delloSchema(const Controllo& c) {
    return eNumero(c) || eSegno(c) || eLinea(c);
}

// The pair must exist in the table, which the assertion checks in debug builds only. The element
// has to match as well, so the default -1 finds only an entry whose own element is -1.
const Controllo& controlloDellaTabella(const char* nome, int elemento) {
    const auto& controlli = controlliForm1();
    const auto trovato = std::ranges::find_if(controlli, [nome, elemento](const Controllo& c) {
        return std::strcmp(c.nome, nome) == 0 && c.elemento == elemento;
    });
    Q_ASSERT(trovato != controlli.end());
    return *trovato;
}

QRectF areaSchema() {
    QRectF area;
    for (const Controllo& c : controlliForm1()) {
        if (delloSchema(c)) {
            // Uniting with the initial null rectangle yields the other one, so the origin is not
            // pulled into the area.
            area |= inTwips(c.posto);
        }
    }
    return area;
}

} // namespace gridolo
