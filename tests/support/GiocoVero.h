// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <string>

class QProcess;

namespace gridolo::test {

// The built game on the test display, driven as a player would, through xdotool.

// Window coordinates below a menu bar of any usual height: the middle of nuovo.
inline const QPoint mezzoDiNuovo(585, 290);

// What the command prints, trimmed; empty when it fails.
QString esegui(const QStringList& comando);

// The game's window once it has settled at its size; empty when none comes up.
QString finestraDelGioco();

// Whether the game is still running or how it ended, for a failure's message.
std::string comeSta(QProcess& gioco);

} // namespace gridolo::test
