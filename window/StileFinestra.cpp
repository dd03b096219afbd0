// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/StileFinestra.h"

#include "window/RapportoPixel.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <optional>

namespace gridolo {

namespace {

// Stands in for a style's picture and asks the style for it at the first use.
class IconaAlBisogno final : public QIconEngine {
public:
    IconaAlBisogno(const QProxyStyle& stile, QStyle::StandardPixmap figura)
        : stile_(&stile), figura_(figura) {}

    void paint(QPainter* pittore, const QRect& dove, QIcon::Mode modo,
               QIcon::State stato) override {
        icona().paint(pittore, dove, Qt::AlignCenter, modo, stato);
    }
    QSize actualSize(const QSize& lato, QIcon::Mode modo, QIcon::State stato) override {
        return icona().actualSize(lato, modo, stato);
    }
    QPixmap pixmap(const QSize& lato, QIcon::Mode modo, QIcon::State stato) override {
        return icona().pixmap(lato, modo, stato);
    }
    QPixmap scaledPixmap(const QSize& lato, QIcon::Mode modo, QIcon::State stato,
                         qreal scala) override {
        return icona().pixmap(lato, scala, modo, stato);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State stato) override {
        return icona().availableSizes(modo, stato);
    }
    // Asked as the button is set up: answering it must not read the picture.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new IconaAlBisogno(*this); }

private:
    // Asks the base style, not `stile_` itself, whose standardIcon would hand back another icon of
    // this class for the same picture, and so on without end. The answer is kept even when it is a
    // null icon, so the style is asked once per engine; a clone made afterwards carries the answer
    // along.
    const QIcon& icona() {
        if (!icona_) {
            icona_ = stile_ ? stile_->baseStyle()->standardIcon(figura_) : QIcon();
        }
        return *icona_;
    }

    // An icon can outlive the style it came from; the pointer then turns null and icona() falls
    // back to an empty icon.
    QPointer<const QProxyStyle> stile_;
    QStyle::StandardPixmap figura_;
    std::optional<QIcon> icona_;
};

} // namespace

QIcon StileFinestra::standardIcon(StandardPixmap figura, const QStyleOption* opzione,
                                  const QWidget* widget) const {
    if (figura == SP_ToolBarHorizontalExtensionButton) {
        // The QIcon takes ownership of the engine.
        return QIcon(new IconaAlBisogno(*this, figura));
    }
    return QProxyStyle::standardIcon(figura, opzione, widget);
}

void StileFinestra::drawComplexControl(ComplexControl controllo, const QStyleOptionComplex* opzione,
                                       QPainter* pittore, const QWidget* widget) const {
    // The cast gives null when the option is not a combo box's, and the style then draws the
    // control itself.
    const auto* tendina = qstyleoption_cast<const QStyleOptionComboBox*>(opzione);
    // The two ratios agree when the box is drawn on its own screen. They differ while it is
    // rendered into the sheet's picture, at 300 / 96 = 3.125 against a screen's 1, say; a screen
    // of that same ratio leaves the work to the style.
    if (controllo != CC_ComboBox || !tendina ||
        rapportoPixelVero(*pittore) == pittore->device()->devicePixelRatioF()) {
        QProxyStyle::drawComplexControl(controllo, opzione, pittore, widget);
        return;
    }
    // The frame and a plain arrow, in the style's colours, drawn as lines.
    pittore->save();
    pittore->setRenderHint(QPainter::Antialiasing);
    // A pen one pixel wide straddles its line, so the half-pixel inset keeps the whole stroke
    // inside the box: the left edge at 0.5 covers 0 to 1.
    const QRectF bordo = QRectF(tendina->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    pittore->setPen(tendina->palette.window().color().darker(140));
    pittore->setBrush(tendina->palette.base());
    pittore->drawRoundedRect(bordo, 2, 2);
    // The style still says where the arrow's button lies, so the dividing line and the arrow fall
    // where they do on screen.
    const QRectF pulsante = subControlRect(CC_ComboBox, tendina, SC_ComboBoxArrow, widget);
    pittore->drawLine(QPointF(pulsante.left() + 0.5, bordo.top()),
                      QPointF(pulsante.left() + 0.5, bordo.bottom()));
    QColor colore = tendina->palette.buttonText().color();
    colore.setAlpha(160);
    pittore->setPen(Qt::NoPen);
    pittore->setBrush(colore);
    // Taken from a QRectF, the centre keeps its half pixel, which a QRect's would lose. The arrow
    // around it is 7 wide and 4 high, pointing down.
    const QPointF centro = pulsante.center();
    pittore->drawPolygon(
        QPolygonF{centro + QPointF(-3.5, -2), centro + QPointF(3.5, -2), centro + QPointF(0, 2)});
    pittore->restore();
}

} // namespace gridolo
