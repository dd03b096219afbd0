// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/StileFinestra.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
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
    const QIcon& icona() {
        if (!icona_) {
            icona_ = stile_ ? stile_->baseStyle()->standardIcon(figura_) : QIcon();
        }
        return *icona_;
    }

    QPointer<const QProxyStyle> stile_;
    QStyle::StandardPixmap figura_;
    std::optional<QIcon> icona_;
};

} // namespace

QIcon StileFinestra::standardIcon(StandardPixmap figura, const QStyleOption* opzione,
                                  const QWidget* widget) const {
    if (figura == SP_ToolBarHorizontalExtensionButton) {
        return QIcon(new IconaAlBisogno(*this, figura));
    }
    return QProxyStyle::standardIcon(figura, opzione, widget);
}

} // namespace gridolo
