// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/FiguraSvg.h"

#include "window/RapportoPixel.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace gridolo {

namespace {

QSize pixelDi(const QSize& dimensione, qreal rapportoPixel) {
    return (QSizeF(dimensione) * rapportoPixel).toSize();
}

QImage copiaDi(QSvgRenderer& figura, const QSize& dimensione, qreal rapportoPixel) {
    QImage copia(pixelDi(dimensione, rapportoPixel), QImage::Format_ARGB32_Premultiplied);
    copia.setDevicePixelRatio(rapportoPixel);
    copia.fill(Qt::transparent);
    QPainter suCopia(&copia);
    figura.render(&suCopia, QRectF(QPointF(0, 0), dimensione));
    return copia;
}

} // namespace

FiguraSvg::FiguraSvg(const QString& percorso) : percorso_(percorso), figura_(percorso) {}

QSize FiguraSvg::dimensione() const {
    return figura_.defaultSize();
}

void FiguraSvg::prepara(const QSize& dimensione, qreal rapportoPixel) {
    // The thread reads its own renderer: this one stays with the widget's thread.
    inPreparazione_ =
        std::async(std::launch::async, [percorso = percorso_, dimensione, rapportoPixel] {
            QSvgRenderer figura(percorso);
            return copiaDi(figura, dimensione, rapportoPixel);
        });
}

void FiguraSvg::disegna(QPainter& pittore, const QRect& dove, qreal rapportoPixel) {
    // The copy fits the screen alone: a scaled painter, or a device finer than the screen
    // (the printed sheet's picture), would get it blown up.
    if (pittore.worldTransform().type() > QTransform::TxTranslate ||
        rapportoPixelVero(pittore) != rapportoPixel) {
        figura_.render(&pittore, dove);
        return;
    }
    if (inPreparazione_.valid()) {
        copia_ = inPreparazione_.get();
    }
    if (copia_.size() != pixelDi(dove.size(), rapportoPixel) ||
        copia_.devicePixelRatio() != rapportoPixel) {
        copia_ = copiaDi(figura_, dove.size(), rapportoPixel);
    }
    pittore.drawImage(dove.topLeft(), copia_);
}

std::future<QIcon> iconaSvg(const QString& percorso) {
    auto immagini = std::async(std::launch::async, [percorso] {
        QSvgRenderer figura(percorso);
        std::vector<QImage> copie;
        for (const int lato : {16, 32, 64, 128}) {
            copie.push_back(copiaDi(figura, QSize(lato, lato), 1));
        }
        return copie;
    });
    // Pixmaps belong to the window's thread: made there, when the icon is asked for.
    return std::async(std::launch::deferred, [immagini = std::move(immagini)]() mutable {
        QIcon icona;
        for (const QImage& copia : immagini.get()) {
            icona.addPixmap(QPixmap::fromImage(copia));
        }
        return icona;
    });
}

} // namespace gridolo
