// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/RegistroStampa.h"

Q_LOGGING_CATEGORY(registroStampa, "gridolo.print", QtWarningMsg)
