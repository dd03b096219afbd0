// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <optional>
#include <string>

namespace gridolo::test {

// What `pactl ARGS` prints, from the sound server named by the environment; nothing when
// it does not answer.
std::optional<QString> pactl(const QStringList& argomenti);

// Whether the sound server named by the environment answers a client.
bool serverAudioRisponde();

// Sends one line to the test server's command socket, as its own console would.
bool comandoAlServer(const std::string& riga);

} // namespace gridolo::test
