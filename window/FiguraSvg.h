// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QSvgRenderer>
#include <future>
#include <vector>

class QPainter;
class QWidget;

namespace gridolo {

// A vector picture that a widget shows on every paint. Drawn into an image at the widget's
// size and pixel ratio, so a paint on screen is a copy; any other painter (a scaled one, or
// one on a finer device, as when printing) gets the vector picture itself. A new size (a
// zoom step) is drawn on another thread while the nearest copy is shown stretched for a
// frame or two; the last few sizes are kept, so stepping back costs nothing.
class FiguraSvg {
public:
    // `proprietario` is repainted when a copy drawn elsewhere is ready.
    FiguraSvg(const QString& percorso, QWidget& proprietario);

    QSize dimensione() const;
    // Starts drawing the copy for this size on another thread, so that the first paint,
    // on the start-up path, finds it ready.
    void prepara(const QSize& dimensione, qreal rapportoPixel);
    void disegna(QPainter& pittore, const QRect& dove, qreal rapportoPixel);

private:
    QImage* copiaPer(const QSize& pixel, qreal rapportoPixel);
    void tieni(QImage copia);

    QString percorso_;
    QWidget& proprietario_;
    QSvgRenderer figura_;
    std::vector<QImage> copie_; // the most recent last
    std::future<QImage> inPreparazione_;
    bool mostrata_ = false;
};

// The picture drawn at the usual window icon sizes, on another thread; the icon is put
// together where it is asked for. Qt's own SVG icon would load its icon plugin and draw
// every size on the start-up path.
std::future<QIcon> iconaSvg(const QString& percorso);

} // namespace gridolo
