// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Immagine.h"

#include <QPainter>

namespace gridolo {

Immagine::Immagine(const QString& immagine, QWidget* parent)
    : QWidget(parent), immagine_(immagine, *this) {}

void Immagine::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    immagine_.disegna(pittore, rect(), devicePixelRatioF());
}

} // namespace gridolo
