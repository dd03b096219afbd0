// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later


// The typed-number reader on arbitrary bytes, in the Italian and the C locale: it must
// never crash or hang, and whatever it reads must be the value rounded half to even.
#include "window/LetturaNumero.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Half to even, spelled out with floor so it does not lean on the reader's own rounding.
double metaAlPari(double v) {
    const double giu = std::floor(v);
    const double resto = v - giu;
    if (resto > 0.5 || (resto == 0.5 && std::fmod(giu, 2.0) != 0.0)) {
        return giu + 1.0;
    }
    return giu;
}

void verifica(const QString& testo, const QLocale& locale) {
    const auto letto = gridolo::leggiNumero(testo, locale);
    bool numero = false;
    const double valore = locale.toDouble(testo, &numero);
    const bool leggibile = numero && std::isfinite(valore) &&
                           metaAlPari(valore) >= -32768.0 && metaAlPari(valore) <= 32767.0;
    if (leggibile != letto.has_value() || (letto && *letto != metaAlPari(valore))) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    static const QLocale italiano(QLocale::Italian);
    static const QLocale c = QLocale::c();
    const QString testo =
        QString::fromUtf8(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));
    verifica(testo, italiano);
    verifica(testo, c);
    return 0;
}
