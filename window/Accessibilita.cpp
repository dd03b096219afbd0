// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Accessibilita.h"

#include "window/CostruzioneControlli.h"

#include <QLabel>
#include <algorithm>
#include <array>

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

QString postoNumero(int k) {
    return QStringLiteral("Riga %1, colonna %2").arg(k / 3 + 1).arg(k % 3 + 1);
}

QString postoSegno(int j) {
    return j < 3 ? QStringLiteral("Segno della riga %1").arg(j + 1)
                 : QStringLiteral("Segno della colonna %1").arg(j - 2);
}

// Any overlap counts: a screen reader must not read what the player cannot see.
bool sottoCopertura(const QWidget& cella, const std::array<QWidget*, 2>& coperture) {
    return std::ranges::any_of(coperture, [&cella](const QWidget* copertura) {
        return !copertura->isHidden() && copertura->geometry().intersects(cella.geometry());
    });
}

void nominaCelle(QWidget& area, const char* nome, int quante, QString (*posto)(int),
                 const std::array<QWidget*, 2>& coperture) {
    for (int e = 0; e < quante; ++e) {
        QLabel& cella = trovaControllo<QLabel>(area, nome, e);
        const QString valore =
            sottoCopertura(cella, coperture) ? QStringLiteral("nascosto") : cella.text();
        cella.setAccessibleName(posto(e) + QStringLiteral(": ") + valore);
    }
}

} // namespace

void nominaControlli(QWidget& area) {
    for (const NomeAccessibile& n : nomiFissi) {
        trovaControllo(area, n.controllo).setAccessibleName(QString::fromUtf8(n.nome));
    }
    // A box is named after the caption beside it; on Linux that is also the only name a
    // screen reader gets for a combo box, whose own name Qt reports as its text.
    trovaControllo<QLabel>(area, "Label3").setBuddy(&trovaControllo(area, "Text1"));
    trovaControllo<QLabel>(area, "Label4").setBuddy(&trovaControllo(area, "Combo1"));
}

void aggiornaNomiCelle(QWidget& area) {
    const std::array coperture{&trovaControllo(area, "macchia"), &trovaControllo(area, "stoffa")};
    nominaCelle(area, "Label1", 9, postoNumero, coperture);
    nominaCelle(area, "Label2", 6, postoSegno, coperture);
}

} // namespace gridolo
