// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/PulsanteImmagine.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace gridolo {

PulsanteImmagine::PulsanteImmagine(const QString& immagine, QWidget* parent)
    : QAbstractButton(parent), immagine_(immagine) {
    immagine_.prepara(dimensioneImmagine(), devicePixelRatioF());
}

QSize PulsanteImmagine::dimensioneImmagine() const {
    return immagine_.dimensione();
}

void PulsanteImmagine::paintEvent(QPaintEvent*) {
    QStylePainter pittore(this);
    immagine_.disegna(pittore, QRect(QPoint(0, 0), dimensioneImmagine()), devicePixelRatioF());
    if (hasFocus()) {
        QStyleOptionFocusRect opzione;
        opzione.initFrom(this);
        opzione.rect = rect().intersected(QRect(QPoint(0, 0), dimensioneImmagine()));
        pittore.drawPrimitive(QStyle::PE_FrameFocusRect, opzione);
    }
}

} // namespace gridolo
