// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace gridolo::test {

// The smallest rectangle holding every pixel of the page that is not near white.
QRect nonBianco(const QImage& pagina);

// The board's two dividing lines as found on a rendered page, in its pixels.
struct Righe {
    double lunghezzaLinea1; // from end to end of the line, without the pen's caps
    QPointF centroLinea1, centroLinea2;
};
std::optional<Righe> righeDelTabellone(const QImage& pagina);

// What pdfinfo says of the PDF (its pages, its paper, ...); empty where it cannot read it.
QString infoDelPdf(const QString& pdf);

// The first page's size as the PDF gives it, in points.
QSizeF cartaDelPdf(const QString& pdf);

// The resolution of each picture in the PDF, as pdfimages reports it.
std::vector<QSizeF> risoluzioniDelPdf(const QString& pdf);

// The printable area that the default queue offers on that paper, in inches from the
// page's corner.
QRectF areaStampabile(const QPageSize& carta);

// Where the worksheet belongs on that paper, in inches from the page's corner: at its
// true size, centred across the top of the printable area.
QRectF foglioAtteso(const QPageSize& carta);

// Checks the printed worksheet in the PDF: on that paper, at its true size, centred
// across the printable area at its top, and sharp.
void controllaFoglioVero(const QString& pdf, const QPageSize& carta);

} // namespace gridolo::test
