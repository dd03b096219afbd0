#include "FiguraSvg.h"

#include <QPainter>

namespace gridolo {

FiguraSvg::FiguraSvg(const QString& percorso) : figura_(percorso) {}

QSize FiguraSvg::dimensione() const {
    return figura_.defaultSize();
}

void FiguraSvg::disegna(QPainter& pittore, const QRect& dove, qreal rapportoPixel) {
    if (pittore.worldTransform().type() > QTransform::TxTranslate) {
        figura_.render(&pittore, dove);
        return;
    }
    const QSize pixel = (QSizeF(dove.size()) * rapportoPixel).toSize();
    if (copia_.size() != pixel || copia_.devicePixelRatio() != rapportoPixel) {
        copia_ = QPixmap(pixel);
        copia_.setDevicePixelRatio(rapportoPixel);
        copia_.fill(Qt::transparent);
        QPainter suCopia(&copia_);
        figura_.render(&suCopia, QRectF(QPointF(0, 0), dove.size()));
    }
    pittore.drawPixmap(dove.topLeft(), copia_);
}

} // namespace gridolo
