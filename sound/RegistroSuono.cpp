// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/RegistroSuono.h"

Q_LOGGING_CATEGORY(registroSuono, "gridolo.sound", QtWarningMsg)
