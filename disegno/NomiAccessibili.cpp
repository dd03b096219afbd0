// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "disegno/NomiAccessibili.h"

#include "disegno/OrdineLettura.h"

#include <algorithm>
#include <string_view>

namespace gridolo {

const std::vector<NomeAccessibile>& nomiFissi() {
    // The picture buttons, the covers and the lines show no text.
    static const std::vector<NomeAccessibile> nomi{
        {"nuovo", "Nuovo"},
        {"INVIO", "Invio"},
        {"macchia", "Macchia che nasconde un numero"},
        {"stoffa", "Stoffa che nasconde un segno"},
        {"Line1", "Linea sopra la riga dei risultati"},
        {"Line2", "Linea prima della colonna dei risultati"},
    };
    return nomi;
}

QString nomeFisso(const char* controllo) {
    const auto& nomi = nomiFissi();
    const auto n = std::ranges::find_if(nomi, [controllo](const NomeAccessibile& n) {
        return std::string_view(n.controllo) == controllo;
    });
    return n == nomi.end() ? QString() : QString::fromUtf8(n->nome);
}

QString nomeCella(const char* nome, int elemento, const std::optional<QString>& valore) {
    const int k = elemento;
    const QString posto = std::string_view(nome) == "Label1"
                              ? QStringLiteral("Riga %1, colonna %2").arg(k / 3 + 1).arg(k % 3 + 1)
                          : k < 3 ? QStringLiteral("Segno della riga %1").arg(k + 1)
                                  : QStringLiteral("Segno della colonna %1").arg(k - 2);
    return posto + QStringLiteral(": ") + valore.value_or(parolaNascosto());
}

QString nomePunteggio(const QString& punteggio) {
    return QStringLiteral("Punteggio ") + punteggio;
}

QString annuncioEsito(const QString& feedback, const QString& punteggio) {
    return feedback + QLatin1Char(' ') + nomePunteggio(punteggio);
}

QString annuncioNuovoSchema() {
    return QStringLiteral("Nuovo schema");
}

const std::vector<Didascalia>& didascalie() {
    static const std::vector<Didascalia> coppie{{"Label3", "Text1"}, {"Label4", "Combo1"}};
    return coppie;
}

} // namespace gridolo
