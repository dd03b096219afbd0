// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/LineaDiComando.h"
#include "engine/Livello.h"

#include <QStringList>
#include <optional>
#include <variant>

namespace gridolo {

// What the game was started with.
struct OpzioniGioco {
    bool muto = false; // the cues start off
    const Livello* livello = &livelloPredefinito();
};

// Reads the arguments, the program's name first, once the application object has taken
// Qt's own options out.
std::variant<OpzioniGioco, UscitaSubito> leggiOpzioniGioco(const QStringList& argomenti);

// Help or version, answered before any display is asked for.
std::optional<UscitaSubito> aiutoOVersioneGioco(const QStringList& argomenti);

} // namespace gridolo
