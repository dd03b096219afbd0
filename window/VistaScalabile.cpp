// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/VistaScalabile.h"

#include "window/CostruzioneControlli.h"
#include "window/Scala.h"

namespace gridolo {

// The area must arrive already laid out at scale 1: `scala_` starts there, so porta(1) would move
// nothing. setWidget makes the view the area's owner, and area() may be called only after it.
VistaScalabile::VistaScalabile(QWidget* area, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("vista"));
    setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control of the design, never to the view itself.
    setFocusPolicy(Qt::NoFocus);
    // Around a centred design, the design's own background.
    setBackgroundRole(area->backgroundRole());
    QPalette tavolozza = palette();
    tavolozza.setColor(backgroundRole(), area->palette().color(area->backgroundRole()));
    setPalette(tavolozza);
    viewport()->setPalette(tavolozza);
    viewport()->setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(area);
}

void VistaScalabile::ingrandisci() {
    applica(passoPiuGrande(zoom_));
}

void VistaScalabile::rimpicciolisci() {
    applica(passoPiuPiccolo(zoom_));
}

void VistaScalabile::dimensioneNormale() {
    applica(1);
}

void VistaScalabile::applica(double zoom) {
    zoom_ = zoom;
    // While the design fills the view a zoom step is only remembered; adattaAllaVista(false)
    // applies it.
    if (!adatta_) {
        porta(zoom_);
    }
}

void VistaScalabile::adattaAllaVista(bool adatta) {
    adatta_ = adatta;
    setAlignment(adatta ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    // The bars are switched off before the viewport is measured, since a visible bar takes room
    // from it.
    const Qt::ScrollBarPolicy barre = adatta ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(barre);
    setVerticalScrollBarPolicy(barre);
    porta(adatta ? scalaCheSta(viewport()->size()) : zoom_);
}

void VistaScalabile::resizeEvent(QResizeEvent* evento) {
    QScrollArea::resizeEvent(evento);
    // The fitted scale depends on the viewport, so it is worked out again at each new size; a zoom
    // step does not.
    if (adatta_) {
        porta(scalaCheSta(viewport()->size()));
    }
}

void VistaScalabile::porta(double scala) {
    if (scala == scala_) {
        return;
    }
    // Stored and laid out before the signal, so that a slot reading scala() or a control's place
    // finds the new ones.
    scala_ = scala;
    disponiControlli(area(), scala_);
    emit scalata();
}

} // namespace gridolo
