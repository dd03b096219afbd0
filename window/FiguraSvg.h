#pragma once

#include <QPixmap>
#include <QSvgRenderer>

class QPainter;

namespace gridolo {

// A vector picture that a widget shows on every paint. Drawn once into a pixmap at the
// widget's size and pixel ratio, so a paint on screen is a copy; any other painter (a
// scaled one, as when printing) gets the vector picture itself.
class FiguraSvg {
public:
    explicit FiguraSvg(const QString& percorso);

    QSize dimensione() const;
    void disegna(QPainter& pittore, const QRect& dove, qreal rapportoPixel);

private:
    QSvgRenderer figura_;
    QPixmap copia_;
};

} // namespace gridolo
