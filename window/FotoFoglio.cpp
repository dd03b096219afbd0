// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/FotoFoglio.h"

#include "disegno/TabellaControlli.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace gridolo {

namespace {

constexpr double pixelPerPollice = 96;
constexpr double puntiSullaCarta = 300;

// The box with the keyboard focus is drawn as while the window is in the background, with
// no blinking caret: on paper it would be a stray stroke in the answer box, there or not
// by chance.
class SenzaCursore {
public:
    explicit SenzaCursore(const QWidget& area) : fuoco_(QApplication::focusWidget()) {
        if (fuoco_ && !area.isAncestorOf(fuoco_)) {
            fuoco_ = nullptr;
        }
        manda(QEvent::FocusOut);
    }
    ~SenzaCursore() { manda(QEvent::FocusIn); }
    SenzaCursore(const SenzaCursore&) = delete;
    SenzaCursore& operator=(const SenzaCursore&) = delete;

private:
    void manda(QEvent::Type tipo) {
        if (fuoco_) {
            QFocusEvent evento(tipo, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(fuoco_, &evento);
        }
    }

    QWidget* fuoco_;
};

} // namespace

// The picture is drawn at a pixel ratio of its own, so everything in it (text, the style's
// frames and arrows, the vector pictures) is drawn for paper whatever the screen's ratio.
// Each control is drawn by itself at its place: drawing the area as a whole would leave out
// what lies past its edge when the window is smaller than the design.
Foglio fotografaFoglio(QWidget& area) {
    const Riquadro regione = regioneFoglio();
    const QRect inVista = inPixel(regione);
    constexpr double rapporto = puntiSullaCarta / pixelPerPollice;
    QImage immagine(std::ceil(inVista.width() * rapporto), std::ceil(inVista.height() * rapporto),
                    QImage::Format_RGB32);
    immagine.setDevicePixelRatio(rapporto);
    immagine.fill(area.palette().color(area.backgroundRole()));
    const SenzaCursore senzaCursore(area);
    QPainter pittore(&immagine);
    for (QObject* figlio : area.children()) {
        auto* controllo = qobject_cast<QWidget*>(figlio);
        if (controllo && !controllo->isHidden()) {
            controllo->render(&pittore, controllo->pos() - inVista.topLeft(), {},
                              QWidget::DrawChildren);
        }
    }
    pittore.end();
    immagine.setDevicePixelRatio(1);
    return {immagine, QSizeF(regione.larghezza, regione.altezza) / twipsPerPollice};
}

} // namespace gridolo
