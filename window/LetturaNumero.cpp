// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/LetturaNumero.h"

#include <QStringList>

namespace gridolo {

namespace {

// Qt tells the sizes of a locale's digit groups only by writing numbers with them.
void misuraGruppi(const QLocale& locale, Separatori& s) {
    // The caller's locale may carry number options that leave the group separator out, so the
    // samples below are written by a copy with the default ones.
    QLocale conGruppi = locale;
    conGruppi.setNumberOptions(QLocale::DefaultNumberOptions);
    const QString gruppo = conGruppi.groupSeparator();
    if (gruppo.isEmpty()) {
        return;
    }
    // Ten digits give enough pieces for either habit: 1,234,567,890 measures 3 and 3, while
    // 1,23,45,67,890 measures 3 for the last group and 2 for the others. The first piece may be
    // short, so it is never measured.
    const QStringList gruppi = conGruppi.toString(1234567890LL).split(gruppo);
    if (gruppi.size() >= 2) {
        s.cifreUltimoGruppo = static_cast<int>(gruppi.back().size());
    }
    if (gruppi.size() >= 3) {
        s.cifreAltriGruppi = static_cast<int>(gruppi.at(gruppi.size() - 2).size());
    }
    // Tries the smallest number with `minimo` digits ahead of the last group: with a last group of
    // 3, first 1000, then 10000. A locale that writes 1000 unseparated but 10.000 with its
    // separator gets 2.
    for (int minimo = 1; minimo <= 4; ++minimo) {
        long long prova = 1;
        for (int k = 1; k < s.cifreUltimoGruppo + minimo; ++k) {
            prova *= 10;
        }
        if (conGruppi.toString(prova).contains(gruppo)) {
            s.cifreMinimePrimoGruppo = minimo;
            break;
        }
    }
}

} // namespace

Separatori separatoriDi(const QLocale& locale) {
    Separatori s{.decimale = locale.decimalPoint().toStdString(),
                 .gruppo = locale.groupSeparator().toStdString(),
                 .meno = locale.negativeSign().toStdString(),
                 .piu = locale.positiveSign().toStdString(),
                 .esponente = locale.exponential().toStdString()};
    const QString zero = locale.zeroDigit();
    // A zero digit outside the basic plane takes two UTF-16 units, which toUcs4 joins into one
    // code point.
    s.zero = zero.isEmpty() ? U'0' : static_cast<char32_t>(zero.toUcs4().front());
    misuraGruppi(locale, s);
    return s;
}

std::optional<Numero> leggiNumero(const QString& testo, const QLocale& locale) {
    return leggiNumero(testo.toStdString(), separatoriDi(locale));
}

} // namespace gridolo
