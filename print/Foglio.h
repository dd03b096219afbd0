// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSizeF>

namespace gridolo {

// A worksheet ready for paper: its picture, taken on the window's thread so the print
// server can be talked to elsewhere, and the size it is meant to have on the page.
struct Foglio {
    QImage immagine;
    QSizeF pollici;
};

} // namespace gridolo
