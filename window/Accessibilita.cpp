// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Accessibilita.h"

#include "disegno/Coperture.h"
#include "disegno/NomiAccessibili.h"
#include "disegno/SegnoMostrato.h"
#include "window/AreaAccessibile.h"
#include "window/CostruzioneControlli.h"

#include <QLabel>
#include <algorithm>

namespace gridolo {

void nominaControlli(QWidget& area) {
    for (const NomeAccessibile& n : nomiFissi()) {
        trovaControllo(area, n.controllo).setAccessibleName(QString::fromUtf8(n.nome));
    }
    // A box is named after the caption beside it; on Linux that is also the only name a
    // screen reader gets for a combo box, whose own name Qt reports as its text.
    for (const Didascalia& d : didascalie()) {
        trovaControllo<QLabel>(area, d.didascalia).setBuddy(&trovaControllo(area, d.casella));
    }
}

std::optional<QString> valoreVisto(const QWidget& area, const Cella& cella) {
    const QLabel& etichetta = trovaControllo<QLabel>(area, cella.nome, cella.elemento);
    // Any overlap counts: a screen reader must not read what the player cannot see.
    const bool coperta = std::ranges::any_of(coperture, [&](const Copertura& c) {
        const QWidget& copertura = trovaControllo(area, c.copertura);
        return !copertura.isHidden() && copertura.geometry().intersects(etichetta.geometry());
    });
    // The sign's value, not the wider minus that is drawn for it.
    return coperta ? std::nullopt
                   : std::optional(QString::fromStdString(valoreDelSegno(etichetta.text())));
}

void aggiornaNomiCelle(QWidget& area) {
    for (const Cella& c : ordineDiLettura()) {
        trovaControllo(area, c.nome, c.elemento)
            .setAccessibleName(nomeCella(c.nome, c.elemento, valoreVisto(area, c)));
    }
    equazioniCambiate(area);
}

} // namespace gridolo
