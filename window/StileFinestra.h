// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace gridolo {

// The desktop's own style, but for two things:
// - the picture of the menu bar's overflow button: Qt reads it from an image file as each
//   menu bar is built, and reading an image file loads every image plugin, all on the
//   start-up path. This style reads it when first drawn, which is never while the menu fits;
// - the drop-down box drawn into a picture finer than the screen (the printed sheet's):
//   the style draws it, arrow and all, from pictures made at the screen's pixel ratio,
//   which would come out blurred, and differently on each screen.
class StileFinestra final : public QProxyStyle {
    Q_OBJECT
public:
    QIcon standardIcon(StandardPixmap figura, const QStyleOption* opzione,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl controllo, const QStyleOptionComplex* opzione,
                            QPainter* pittore, const QWidget* widget) const override;
};

} // namespace gridolo
