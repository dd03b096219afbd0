// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace gridolo {

// One cell of the board: an element of Label1 (numbers) or Label2 (signs).
struct Cella {
    const char* nome;
    int elemento;
};

// The fifteen cells as a sighted child reads the board, top to bottom and left to right:
// row 1 (number, sign, number, result), the column signs, row 2, row 3.
const std::vector<Cella>& ordineDiLettura();

// A row or a column heard whole: "Riga 1", its two operands, its sign and its result.
struct Equazione {
    const char* nome;
    std::array<Cella, 2> operandi;
    Cella segno;
    Cella risultato;
};

// Rows 1 to 3, then columns 1 to 3.
const std::vector<Equazione>& equazioni();

// What a cell shows a child: its text, or none while a cover hides it.
using ValoreCella = std::function<std::optional<QString>(const Cella&)>;

// "Riga 1: 15 + 20 = 35"; a covered cell is said as "nascosto".
QString testoEquazione(const Equazione& e, const ValoreCella& valore);

// The word said in place of a covered cell's value.
QString parolaNascosto();

} // namespace gridolo
