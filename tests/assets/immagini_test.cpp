// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later


// The pictures as the window loads them from the program's resources.
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

QImage disegna(const QString& percorso, QSize formato) {
    QSvgRenderer svg(percorso);
    QImage immagine(formato, QImage::Format_ARGB32);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    svg.render(&pittore);
    pittore.end();
    return immagine;
}

// Pixels of the area that let what lies underneath show through.
int trasparenti(const QImage& immagine, QRect area) {
    int conta = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            conta += qAlpha(immagine.pixel(x, y)) < 255;
        }
    }
    return conta;
}

// Readable test names: the file name without folder and extension.
template <typename Caso> std::string nomeDelFile(const ::testing::TestParamInfo<Caso>& info) {
    return QFileInfo(QString::fromLatin1(info.param.percorso)).baseName().toStdString();
}

struct Immagine {
    const char* percorso;
    QSize formato;
};

class OgniImmagine : public ::testing::TestWithParam<Immagine> {};

TEST_P(OgniImmagine, SiCaricaAlSuoFormato) {
    const QString percorso = QString::fromLatin1(GetParam().percorso);
    QSvgRenderer svg(percorso);
    ASSERT_TRUE(svg.isValid()) << GetParam().percorso;
    EXPECT_EQ(svg.defaultSize(), GetParam().formato);
    // Read as a plain image too, through Qt's image plugin, it keeps its size.
    const QImage immagine(percorso);
    ASSERT_FALSE(immagine.isNull()) << GetParam().percorso;
    EXPECT_EQ(immagine.size(), GetParam().formato);
}

INSTANTIATE_TEST_SUITE_P(Risorse, OgniImmagine,
                         ::testing::Values(Immagine{":/immagini/nuovo.svg", {262, 139}},
                                           Immagine{":/immagini/invio.svg", {200, 121}},
                                           Immagine{":/immagini/macchia.svg", {49, 41}},
                                           Immagine{":/immagini/stoffa.svg", {41, 33}},
                                           Immagine{":/immagini/icona.svg", {32, 32}}),
                         nomeDelFile<Immagine>);

struct Copertura {
    const char* percorso;
    QSize formato;  // the cover control, stretched picture
    QRect nascosto; // what must stay opaque: the largest cell it is moved onto, or all of it
};

class OgniCopertura : public ::testing::TestWithParam<Copertura> {};

TEST_P(OgniCopertura, NascondeTuttaLaCella) {
    const QImage immagine = disegna(QString::fromLatin1(GetParam().percorso), GetParam().formato);
    EXPECT_EQ(trasparenti(immagine, GetParam().nascosto), 0) << GetParam().percorso;
}

INSTANTIATE_TEST_SUITE_P(
    Coperture, OgniCopertura,
    ::testing::Values(Copertura{":/immagini/macchia.svg", {49, 41}, {0, 0, 41, 25}},
                      Copertura{":/immagini/stoffa.svg", {41, 33}, {0, 0, 41, 33}}),
    nomeDelFile<Copertura>);

} // namespace
