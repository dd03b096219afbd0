// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <cstdlib>

namespace gridolo::test {

// What is drawn on a picture of one control: the pixels away from the colour of its
// top-left corner, which is its background, by more than anti-aliasing's faint edge.
inline QRect trattoDi(const QImage& immagine) {
    const QImage rgb = immagine.convertToFormat(QImage::Format_RGB32);
    const QRgb sfondo = rgb.pixel(0, 0);
    QRect tratto;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            const int scarto = std::abs(qRed(p) - qRed(sfondo)) +
                               std::abs(qGreen(p) - qGreen(sfondo)) +
                               std::abs(qBlue(p) - qBlue(sfondo));
            if (scarto > 3 * 64) {
                tratto |= QRect(x, y, 1, 1);
            }
        }
    }
    return tratto;
}

inline int larghezzaTratto(const QImage& immagine) {
    return trattoDi(immagine).width();
}

// Two printed sheets alike: the same size, and every pixel the same but for a shade of a
// glyph's anti-aliased edge. Qt's glyph cache keeps what it drew at other sizes, and a glyph
// drawn after a zoom step may come out a hair apart: a few hundred pixels of a page's
// millions, each within a sixteenth of full scale, never a place or a size.
inline bool stessoFoglio(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return false;
    }
    constexpr int sfumatura = 16;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int r = 0; r < x.height(); ++r) {
        const auto* rx = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* ry = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            if (std::abs(qRed(rx[c]) - qRed(ry[c])) > sfumatura ||
                std::abs(qGreen(rx[c]) - qGreen(ry[c])) > sfumatura ||
                std::abs(qBlue(rx[c]) - qBlue(ry[c])) > sfumatura) {
                return false;
            }
        }
    }
    return true;
}

} // namespace gridolo::test
