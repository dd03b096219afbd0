// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace gridolo {

// A page's template filled in: each placeholder @NAME@ with the text given for NAME. The template's
// note for its developers, <!--@ ... @-->, lists on its lines "id:" and "data:" the ids and data-*
// keys that the page's scripts read; the note is left out of the page. Nothing, and `errore` says
// why, when the template lacks a placeholder given, keeps one not given, or the filled page lacks
// an id or key its note lists.
using Segnaposti = std::map<QString, QString>;
std::optional<QString> riempi(const QString& modello, const Segnaposti& valori, QString& errore);

// A page tool's main, from its arguments TEMPLATE OUTPUT_DIR: the template filled in and written
// as `pagina`, then each of `altri` (name, text) beside it. Each failure is told on standard
// error; the result is the exit status.
using FileScritti = std::vector<std::pair<QString, QString>>;
int scriviPagina(int argc, char** argv, const QString& pagina, const Segnaposti& valori,
                 const FileScritti& altri);

} // namespace gridolo
