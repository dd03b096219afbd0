// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schede/Libretto.h"

#include "foglio/FoglioLibretto.h"

namespace gridolo {

QString titoloLibretto(const Libretto& libretto) {
    return QString::fromUtf8(testoTitolo).arg(libretto.seme);
}

} // namespace gridolo
