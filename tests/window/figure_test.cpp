// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's pictures as drawn on screen, its icon, and the style's stand-in picture.
#include "window/FiguraSvg.h"
#include "window/StileFinestra.h"

#include <QIcon>
#include <QPainter>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace gridolo {
namespace {

const QString nuovo = QStringLiteral(":/immagini/nuovo.svg");

struct Misura {
    QSize lato;
    qreal rapporto;
};

QImage tela(const Misura& m) {
    QImage immagine((QSizeF(m.lato) * m.rapporto).toSize(), QImage::Format_ARGB32_Premultiplied);
    immagine.setDevicePixelRatio(m.rapporto);
    immagine.fill(Qt::transparent);
    return immagine;
}

QImage dirette(const Misura& m) {
    QImage immagine = tela(m);
    QSvgRenderer figura(nuovo);
    QPainter pittore(&immagine);
    figura.render(&pittore, QRectF(QPointF(0, 0), m.lato));
    return immagine;
}

struct Caso {
    const char* nome;
    std::optional<Misura> preparata; // drawn ahead on another thread, or not at all
    Misura dipinta;
};

class Figura : public ::testing::TestWithParam<Caso> {};

// Whatever was drawn ahead, the paint shows the picture at the size and pixel ratio asked.
TEST_P(Figura, DipingeComeLaFiguraDisegnataAllaSuaMisura) {
    QWidget proprietario;
    FiguraSvg figura(nuovo, proprietario);
    if (GetParam().preparata) {
        figura.prepara(GetParam().preparata->lato, GetParam().preparata->rapporto);
    }
    const Misura& m = GetParam().dipinta;
    for (int volta = 0; volta < 2; ++volta) { // the second paint copies what the first kept
        QImage schermo = tela(m);
        QPainter pittore(&schermo);
        figura.disegna(pittore, QRect(QPoint(0, 0), m.lato), m.rapporto);
        pittore.end();
        EXPECT_EQ(schermo, dirette(m)) << "paint " << volta + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Copie, Figura,
    ::testing::Values(Caso{"senza_preparare", std::nullopt, {{262, 139}, 1}},
                      Caso{"preparata_uguale", Misura{{262, 139}, 1}, {{262, 139}, 1}},
                      Caso{"schermo_denso", Misura{{262, 139}, 1}, {{262, 139}, 2}},
                      Caso{"rapporto_frazionario", Misura{{262, 139}, 1.5}, {{262, 139}, 1.5}},
                      Caso{"altra_misura", Misura{{262, 139}, 1}, {{131, 70}, 1}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(IconaSvg, HaLeMisureDellaBarraDelTitoloEIlVisoPieno) {
    const QIcon icona = iconaSvg(QStringLiteral(":/immagini/icona.svg")).get();
    for (const int lato : {16, 32, 64, 128}) {
        const QImage figura = icona.pixmap(lato, lato).toImage();
        ASSERT_EQ(figura.size(), QSize(lato, lato));
        // The face fills the middle: a blank or see-through icon would vanish from the bar.
        EXPECT_EQ(qAlpha(figura.pixel(lato / 2, lato / 2)), 255) << lato;
    }
}

// The stand-in gives the very picture the desktop's style has, and the rest is untouched.
TEST(StileFinestra, LeFigureSonoQuelleDelloStileDelDesktop) {
    StileFinestra stile;
    const std::unique_ptr<QStyle> base(QStyleFactory::create(stile.baseStyle()->name()));
    for (const QStyle::StandardPixmap figura :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_DialogOkButton,
          QStyle::SP_MessageBoxWarning}) {
        const QIcon nostra = stile.standardIcon(figura, nullptr, nullptr);
        ASSERT_FALSE(nostra.isNull()) << figura;
        for (const qreal rapporto : {1.0, 2.0}) {
            EXPECT_EQ(nostra.pixmap(QSize(16, 16), rapporto).toImage(),
                      base->standardIcon(figura).pixmap(QSize(16, 16), rapporto).toImage())
                << figura << " at " << rapporto;
        }
    }
}

} // namespace
} // namespace gridolo
