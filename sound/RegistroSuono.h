// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

// Why a cue is silent or replaced by the alert: one warning for each such case, on standard
// error (or the desktop's journal); QT_LOGGING_RULES picks it out or silences it.
Q_DECLARE_LOGGING_CATEGORY(registroSuono)
