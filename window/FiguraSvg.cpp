// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/FiguraSvg.h"

#include "window/RapportoPixel.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <chrono>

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

// Enough for the steps around the one in view, and full screen.
constexpr std::size_t copieTenute = 4;

FiguraSvg::FiguraSvg(const QString& percorso, QWidget& proprietario)
    : percorso_(percorso), proprietario_(proprietario), figura_(percorso) {}

QSize FiguraSvg::dimensione() const {
    return figura_.defaultSize();
}

void FiguraSvg::prepara(const QSize& dimensione, qreal rapportoPixel) {
    if (copiaPer(pixelDi(dimensione, rapportoPixel), rapportoPixel)) {
        return;
    }
    // The thread reads its own renderer: this one stays with the widget's thread. The
    // widget waits for the thread before it goes, so it is there to be repainted.
    inPreparazione_ = std::async(
        std::launch::async, [percorso = percorso_, dimensione, rapportoPixel, w = &proprietario_] {
            QSvgRenderer figura(percorso);
            QImage copia = copiaDi(figura, dimensione, rapportoPixel);
            QMetaObject::invokeMethod(w, qOverload<>(&QWidget::update), Qt::QueuedConnection);
            return copia;
        });
}

QImage* FiguraSvg::copiaPer(const QSize& pixel, qreal rapportoPixel) {
    const auto trovata = std::ranges::find_if(copie_, [&](const QImage& c) {
        return c.size() == pixel && c.devicePixelRatio() == rapportoPixel;
    });
    return trovata == copie_.end() ? nullptr : &*trovata;
}

void FiguraSvg::tieni(QImage copia) {
    if (copie_.size() == copieTenute) {
        copie_.erase(copie_.begin());
    }
    copie_.push_back(std::move(copia));
}

void FiguraSvg::disegna(QPainter& pittore, const QRect& dove, qreal rapportoPixel) {
    // The copy fits the screen alone: a scaled painter, or a device finer than the screen
    // (the printed sheet's picture), would get it blown up.
    if (pittore.worldTransform().type() > QTransform::TxTranslate ||
        rapportoPixelVero(pittore) != rapportoPixel) {
        figura_.render(&pittore, dove);
        return;
    }
    // The first paint waits for its copy: there is nothing to show instead.
    if (inPreparazione_.valid() && (copie_.empty() || inPreparazione_.wait_for(std::chrono::seconds(
                                                          0)) == std::future_status::ready)) {
        tieni(inPreparazione_.get());
    }
    const QSize pixel = pixelDi(dove.size(), rapportoPixel);
    if (const QImage* copia = copiaPer(pixel, rapportoPixel)) {
        pittore.drawImage(dove.topLeft(), *copia);
        mostrata_ = true;
        return;
    }
    // Until the picture has been shown, nothing stands in for it either.
    if (!mostrata_) {
        tieni(copiaDi(figura_, dove.size(), rapportoPixel));
        pittore.drawImage(dove.topLeft(), copie_.back());
        mostrata_ = true;
        return;
    }
    if (!inPreparazione_.valid()) {
        prepara(dove.size(), rapportoPixel);
    }
    pittore.save();
    pittore.setRenderHint(QPainter::SmoothPixmapTransform);
    pittore.drawImage(QRectF(dove), copie_.back());
    pittore.restore();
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
