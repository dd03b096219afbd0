// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/LineaDiComando.h"
#include "engine/Livello.h"

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>

namespace gridolo {

// What the teacher asked for on the command line.
struct OpzioniSchede {
    int schede = 8;
    QString uscita = QStringLiteral("schede-gridolo.pdf");
    std::optional<QPageSize::PageSizeId> formato; // none: A4 in a file, the queue's on paper
    std::optional<std::uint64_t> seme;            // none: one is taken from the clock
    bool soluzioni = true;
    bool sovrascrivi = false;
    bool stampa = false; // to the default printer instead of a file
    const Livello* livello = &livelloPredefinito();
};

// Reads the arguments, the program's name first.
std::variant<OpzioniSchede, UscitaSubito> leggiOpzioni(const QStringList& argomenti);

} // namespace gridolo
