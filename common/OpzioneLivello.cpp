// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/OpzioneLivello.h"

namespace gridolo {

// Builds the --livello option and reads its value back as a level. The help is assembled from
// livelli(), so its list follows whatever levels that returns. livelloChiesto() gives the caller
// either a level or a usage error ready for rispondi().
QCommandLineOption opzioneLivello() {
    QString aiuto =
        QStringLiteral("Il livello, uno per classe (%1 se non si dice); si nascondono un "
                       "numero e un segno, alla prima solo il numero:")
            .arg(QString::fromLatin1(livelloPredefinito().chiave));
    for (const Livello& l : livelli()) {
        aiuto += QStringLiteral("\n  %1: %2")
                     .arg(QString::fromLatin1(l.chiave), QString::fromUtf8(l.descrizione));
    }
    return QCommandLineOption(QStringLiteral("livello"), aiuto, QStringLiteral("LIVELLO"));
}

std::variant<const Livello*, UscitaSubito> livelloChiesto(const QCommandLineParser& parser,
                                                          const QCommandLineOption& opzione) {
    // Only a missing option means the default; an empty value is looked up like any other word.
    if (!parser.isSet(opzione)) {
        return &livelloPredefinito();
    }
    const QString testo = parser.value(opzione);
    if (const Livello* l = trovaLivello(testo.toStdString())) {
        return l;
    }
    return LineaDiComando::errore(QStringLiteral("--livello ") +
                                  QString::fromStdString(regolaLivello(testo.toStdString())));
}

} // namespace gridolo
