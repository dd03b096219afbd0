// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schede/Libretto.h"

namespace gridolo {

QString titoloLibretto(const Libretto& libretto) {
    return QStringLiteral("Schede di Gridolo, seme %1").arg(libretto.seme);
}

} // namespace gridolo
