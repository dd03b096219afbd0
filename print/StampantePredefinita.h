// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/Stampante.h"

namespace gridolo {

// Prints on the default print queue. The print server is asked before and after, so a
// paused queue or a refused job is told to the user instead of passing for a printed page.
class StampantePredefinita : public Stampante {
public:
    std::optional<QString> stampa(QWidget& area) override;
};

} // namespace gridolo
