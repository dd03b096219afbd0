// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Immagine.h"

#include <QPainter>

namespace gridolo {

Immagine::Immagine(const QString& immagine, QWidget* parent)
    : QWidget(parent), immagine_(immagine, *this) {}

// Drawn for its new size meanwhile, off the window's thread, before the paint asks.
void Immagine::resizeEvent(QResizeEvent*) {
    immagine_.prepara(size(), devicePixelRatioF());
}

void Immagine::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    immagine_.disegna(pittore, rect(), devicePixelRatioF());
}

} // namespace gridolo
