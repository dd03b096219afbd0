// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/FotoFoglio.h"

#include <QPainter>
#include <QWidget>

namespace gridolo {

namespace {

constexpr double pixelPerPollice = 96;
constexpr double puntiSullaCarta = 300;

} // namespace

Foglio fotografaFoglio(QWidget& area) {
    constexpr double scala = puntiSullaCarta / pixelPerPollice;
    QImage immagine((QSizeF(area.size()) * scala).toSize(), QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    pittore.scale(scala, scala);
    area.render(&pittore, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    pittore.end();
    return {immagine, QSizeF(area.size()) / pixelPerPollice};
}

} // namespace gridolo
