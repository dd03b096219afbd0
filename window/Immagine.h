// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/FiguraSvg.h"

#include <QWidget>

namespace gridolo {

// A picture stretched to fill the control, wherever the control is moved.
class Immagine final : public QWidget {
    Q_OBJECT
public:
    Immagine(const QString& immagine, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    FiguraSvg immagine_;
};

} // namespace gridolo
