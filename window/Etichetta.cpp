// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Etichetta.h"

namespace gridolo {

Etichetta::Etichetta(bool siAdatta, QWidget* parent) : QLabel(parent), siAdatta_(siAdatta) {
    // A fixed caption wraps its words inside its own width; a self-sizing one never does.
    setWordWrap(!siAdatta);
}

void Etichetta::scrivi(const QString& testo) {
    setText(testo);
    adatta();
}

void Etichetta::adatta() {
    if (siAdatta_) {
        adjustSize();
    }
}

} // namespace gridolo
