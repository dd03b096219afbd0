// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPaintEngine>
#include <QPainter>

namespace gridolo {

// The pixel ratio of what a painter really draws on. A widget's own painter names the
// widget, and so its screen, even while the widget is drawn into another picture (the
// printed sheet's).
inline qreal rapportoPixelVero(const QPainter& pittore) {
    return pittore.paintEngine()->paintDevice()->devicePixelRatioF();
}

} // namespace gridolo
