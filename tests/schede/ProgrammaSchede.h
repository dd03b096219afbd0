// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace gridolo::test {

// One run of the built gridolo-schede.
struct Esito {
    int stato = -1;
    QString uscita, errori;
};

Esito esegui(const QStringList& argomenti, const QString& cartella);

// The text of a PDF as pdftotext -layout gives it, one entry a page; with a crop in points
// from the page's top-left, only what lies in it.
QStringList testoPagine(const QString& pdf);
QString testoRitaglio(const QString& pdf, int pagina, int x, int y, int larghezza, int altezza);

// A board read back from the text of its place on the page; a blank cell has no value.
struct SchemaLetto {
    int numero = 0;                              // "Schema N"
    std::array<std::optional<int>, 9> numeri;    // row by row
    std::array<std::optional<QString>, 6> segni; // rows' then columns'
};

std::optional<SchemaLetto> leggiSchema(const QString& testo);

// The answer key: for each board number, the hidden number and sign.
struct Soluzione {
    int schema, numero;
    QString segno; // empty where no sign is covered
};

std::vector<Soluzione> leggiSoluzioni(const QString& testo);

} // namespace gridolo::test
