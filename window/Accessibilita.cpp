// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Accessibilita.h"

#include "window/CostruzioneControlli.h"

#include <QLabel>
#include <algorithm>
#include <array>
#include <string_view>

namespace gridolo {

namespace {

struct NomeAccessibile {
    const char* controllo;
    const char* nome;
};

// The picture buttons, the covers and the lines show no text.
constexpr std::array nomiFissi{
    NomeAccessibile{"nuovo", "Nuovo"},
    NomeAccessibile{"INVIO", "Invio"},
    NomeAccessibile{"macchia", "Macchia che nasconde un numero"},
    NomeAccessibile{"stoffa", "Stoffa che nasconde un segno"},
    NomeAccessibile{"Line1", "Linea sopra la riga dei risultati"},
    NomeAccessibile{"Line2", "Linea prima della colonna dei risultati"},
};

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

QString nomeFisso(const char* controllo) {
    const auto n = std::ranges::find_if(nomiFissi, [controllo](const NomeAccessibile& n) {
        return std::string_view(n.controllo) == controllo;
    });
    return n == nomiFissi.end() ? QString() : QString::fromUtf8(n->nome);
}

QString nomeCella(const char* nome, int elemento, const std::optional<QString>& valore) {
    const int k = elemento;
    const QString posto = std::string_view(nome) == "Label1"
                              ? QStringLiteral("Riga %1, colonna %2").arg(k / 3 + 1).arg(k % 3 + 1)
                          : k < 3 ? QStringLiteral("Segno della riga %1").arg(k + 1)
                                  : QStringLiteral("Segno della colonna %1").arg(k - 2);
    return posto + QStringLiteral(": ") + valore.value_or(QStringLiteral("nascosto"));
}

const std::vector<Didascalia>& didascalie() {
    static const std::vector<Didascalia> coppie{{"Label3", "Text1"}, {"Label4", "Combo1"}};
    return coppie;
}

void nominaControlli(QWidget& area) {
    for (const NomeAccessibile& n : nomiFissi) {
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
