// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/LineaDiComando.h"
#include "engine/Livello.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <variant>

namespace gridolo {

// --livello KEY, for the game and the booklet alike: its help tells a teacher each level.
QCommandLineOption opzioneLivello();

// The level asked for, the third class when none is; a usage error naming the five keys
// for any other word.
std::variant<const Livello*, UscitaSubito> livelloChiesto(const QCommandLineParser& parser,
                                                          const QCommandLineOption& opzione);

} // namespace gridolo
