// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "disegno/OrdineLettura.h"

#include <QString>
#include <optional>

class QWidget;

namespace gridolo {

// Gives the controls of Form1's client area that show no text of their own their Italian
// names for screen readers, and links the answer boxes to their captions. Once.
void nominaControlli(QWidget& area);

// Names each board cell by its place and value, or says "nascosto" instead of the value
// while a cover lies on it: called again whenever the board or the covers change.
void aggiornaNomiCelle(QWidget& area);

// What the child sees of a board cell: its text, or none while a cover lies on it.
std::optional<QString> valoreVisto(const QWidget& area, const Cella& cella);

} // namespace gridolo
