// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How every front numbers the board's cells: the number cells 0 to 8 row by row, the
// sign cells 0 to 2 the rows' and 3 to 5 the columns'. Rows and columns count from 1.
namespace gridolo {

inline constexpr int lato = 3; // cells a row or a column holds
inline constexpr int celleNumero = lato * lato;
inline constexpr int celleSegno = 2 * lato; // one a row, one a column

struct Posizione {
    int riga, colonna;
};

constexpr int cellaNumero(int riga, int colonna) {
    return lato * (riga - 1) + (colonna - 1);
}

constexpr Posizione posizioneNumero(int k) {
    return {k / lato + 1, k % lato + 1};
}

constexpr int segnoDellaRiga(int riga) {
    return riga - 1;
}

constexpr int segnoDellaColonna(int colonna) {
    return lato + colonna - 1;
}

constexpr bool segnoDiRiga(int j) {
    return j < lato;
}

// The row or the column that sign cell j stands in.
constexpr int lineaDelSegno(int j) {
    return segnoDiRiga(j) ? j + 1 : j - lato + 1;
}

} // namespace gridolo
