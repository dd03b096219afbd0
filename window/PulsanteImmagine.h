// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/FiguraSvg.h"

#include <QAbstractButton>

namespace gridolo {

// A borderless button that shows its picture at its own size in the top-left corner,
// enabled or not.
class PulsanteImmagine final : public QAbstractButton {
    Q_OBJECT
public:
    PulsanteImmagine(const QString& immagine, QWidget* parent);

    // The picture's size: its own, times the scale of the design.
    QSize dimensioneImmagine() const;
    void impostaScala(qreal scala);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    FiguraSvg immagine_;
    qreal scala_ = 1;
};

} // namespace gridolo
