// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <map>
#include <optional>

namespace gridolo {

// A page's template filled in: each placeholder @NAME@ with the text given for NAME. The template's
// note for its developers, <!--@ ... @-->, lists on its lines "id:" and "data:" the ids and data-*
// keys that the page's scripts read; the note is left out of the page. Nothing, and `errore` says
// why, when the template lacks a placeholder given, keeps one not given, or the filled page lacks
// an id or key its note lists.
using Segnaposti = std::map<QString, QString>;
std::optional<QString> riempi(const QString& modello, const Segnaposti& valori, QString& errore);

} // namespace gridolo
