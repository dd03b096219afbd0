// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Accessibilita.h"

#include "disegno/NomiAccessibili.h"
#include "window/CostruzioneControlli.h"

#include <QLabel>
#include <algorithm>
#include <array>

namespace gridolo {

namespace {

// Any overlap counts: a screen reader must not read what the player cannot see.
bool sottoCopertura(const QWidget& cella, const std::array<QWidget*, 2>& coperture) {
    return std::ranges::any_of(coperture, [&cella](const QWidget* copertura) {
        return !copertura->isHidden() && copertura->geometry().intersects(cella.geometry());
    });
}

void nominaCelle(QWidget& area, const char* nome, int quante,
                 const std::array<QWidget*, 2>& coperture) {
    for (int e = 0; e < quante; ++e) {
        QLabel& cella = trovaControllo<QLabel>(area, nome, e);
        cella.setAccessibleName(nomeCella(
            nome, e,
            sottoCopertura(cella, coperture) ? std::nullopt : std::optional(cella.text())));
    }
}

} // namespace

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

void aggiornaNomiCelle(QWidget& area) {
    const std::array coperture{&trovaControllo(area, "macchia"), &trovaControllo(area, "stoffa")};
    nominaCelle(area, "Label1", 9, coperture);
    nominaCelle(area, "Label2", 6, coperture);
}

} // namespace gridolo
