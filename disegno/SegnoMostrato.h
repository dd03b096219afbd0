// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace gridolo {

// The minus as the board shows it: U+2212, as wide as the plus, where the hyphen is a dash
// a child at the back of the class misses.
inline constexpr char16_t menoMostrato = u'\u2212';

// How the board shows a sign. The sign's value, what is read and compared everywhere,
// stays "+" or "-".
QString segnoMostrato(std::string_view segno);

// The sign's value from what a cell shows.
std::string valoreDelSegno(const QString& mostrato);

} // namespace gridolo
