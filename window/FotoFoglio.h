// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/Foglio.h"

class QWidget;

namespace gridolo {

// The worksheet as the client area shows it now, as a picture sharp enough for paper.
Foglio fotografaFoglio(QWidget& area);

} // namespace gridolo
