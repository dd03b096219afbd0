// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/PulsanteImmagine.h"

#include <QPainter>

namespace gridolo {

namespace {

// Each of the focus ring's two bands, in pixels: whole device pixels at the usual ratios
// (1, 1.5, 2), so the ring is as sharp at each.
constexpr qreal fascia = 2;

} // namespace

PulsanteImmagine::PulsanteImmagine(const QString& immagine, QWidget* parent)
    : QAbstractButton(parent), immagine_(immagine, *this) {
    immagine_.prepara(dimensioneImmagine(), devicePixelRatioF());
}

QSize PulsanteImmagine::dimensioneImmagine() const {
    return (QSizeF(immagine_.dimensione()) * scala_).toSize();
}

void PulsanteImmagine::impostaScala(qreal scala) {
    if (scala != scala_) {
        scala_ = scala;
        immagine_.prepara(dimensioneImmagine(), devicePixelRatioF());
        update();
    }
}

void PulsanteImmagine::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    const QRect figura = rect().intersected(QRect(QPoint(0, 0), dimensioneImmagine()));
    immagine_.disegna(pittore, QRect(QPoint(0, 0), dimensioneImmagine()), devicePixelRatioF());
    if (!hasFocus()) {
        return;
    }
    // The style's ring is a faint hairline. This one is two bands inside the picture's
    // edge, a dark one outside a light one: both pictures have a light margin and a dark
    // rim there, which the two bands cover in turn.
    const QRectF bordo(figura);
    pittore.setBrush(Qt::NoBrush);
    for (auto [ruolo, dentro] : {std::pair{QPalette::WindowText, 0.0}, {QPalette::Base, fascia}}) {
        pittore.setPen(
            QPen(palette().color(ruolo), fascia, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const qreal margine = dentro + fascia / 2;
        pittore.drawRect(bordo.adjusted(margine, margine, -margine, -margine));
    }
}

} // namespace gridolo
