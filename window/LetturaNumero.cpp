// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/LetturaNumero.h"

#include <cmath>
#include <limits>

namespace gridolo {

std::optional<Numero> leggiNumero(const QString& testo, const QLocale& locale) {
    bool numero = false;
    const double valore = locale.toDouble(testo, &numero);
    if (!numero || !std::isfinite(valore)) {
        return std::nullopt;
    }
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double intero = std::nearbyint(valore);
    if (intero < std::numeric_limits<Numero>::min() ||
        intero > std::numeric_limits<Numero>::max()) {
        return std::nullopt;
    }
    return static_cast<Numero>(intero);
}

} // namespace gridolo
