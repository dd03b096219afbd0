// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/Foglio.h"

class QPainter;
class QPrinter;
class QPrinterInfo;

namespace gridolo {

// Lays the page out on the paper the queue is set to.
void preparaCarta(QPrinter& stampante, const QPrinterInfo& coda);

// Draws the worksheet on a painter whose viewport is the printable area, at
// `puntiPerPollice` device pixels an inch.
void disegnaFoglio(QPainter& pittore, int puntiPerPollice, const Foglio& foglio);

} // namespace gridolo
