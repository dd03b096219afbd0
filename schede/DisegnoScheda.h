// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "disegno/ControlliSchema.h"
#include "schede/Libretto.h"

class QPainter;

namespace gridolo {

// Draws the board as the window shows it, from the window's own control table, scaled to
// fit `posto` and centred in it. The hidden number is an empty box of the blot's size and
// the hidden sign one of the cloth's, where the game lays them. The painter works in
// twips; a point of type is 20 of them.
void disegnaScheda(QPainter& pittore, const QRectF& posto, const Scheda& scheda);

// The painter's font, set only when it changes: each setting makes the painter look the
// font up again, and a booklet sets one for every text.
void usaCarattere(QPainter& pittore, const QFont& carattere);

} // namespace gridolo
