// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/StampantePredefinita.h"

#include "print/CodaCups.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>

namespace gridolo {

namespace {

QString nonStampato(const QString& coda) {
    return QStringLiteral("Non è stato possibile stampare su \"%1\".").arg(coda);
}

// The widget as on screen, as large as the printable area allows, centred at the top.
void disegna(QPainter& pittore, QWidget& area) {
    const QSizeF foglio = pittore.viewport().size();
    const QSizeF immagine = area.size();
    const double scala =
        std::min(foglio.width() / immagine.width(), foglio.height() / immagine.height());
    pittore.translate((foglio.width() - immagine.width() * scala) / 2, 0);
    pittore.scale(scala, scala);
    area.render(&pittore, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

} // namespace

std::optional<QString> StampantePredefinita::stampa(QWidget& area) {
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (predefinita.isNull()) {
        return QStringLiteral("Non c'è una stampante predefinita: impostane una e riprova.");
    }
    const QString coda = predefinita.printerName();
    const StatoCoda stato = statoCoda(coda);
    if (!stato.trovata) {
        return nonStampato(coda);
    }
    if (stato.inPausa) {
        return QStringLiteral("La stampante \"%1\" è in pausa: riattivala e riprova.").arg(coda);
    }
    if (!stato.accettaLavori) {
        return QStringLiteral("La stampante \"%1\" non accetta lavori di stampa.").arg(coda);
    }
    const int ultimoPrima = ultimoLavoro(coda).id;

    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPrinterName(coda);
    // Qt quietly writes a PDF file when it finds no printer: that must never happen here.
    stampante.setOutputFormat(QPrinter::NativeFormat);
    stampante.setDocName(QStringLiteral("Gridolo"));
    QPainter pittore;
    if (stampante.outputFormat() != QPrinter::NativeFormat || !pittore.begin(&stampante)) {
        return nonStampato(coda);
    }
    disegna(pittore, area);
    if (!pittore.end() || stampante.printerState() == QPrinter::Error) {
        return nonStampato(coda);
    }

    const UltimoLavoro lavoro = ultimoLavoro(coda);
    if (lavoro.id <= ultimoPrima || lavoro.fallito) {
        return QStringLiteral("La stampante \"%1\" ha rifiutato il lavoro di stampa.").arg(coda);
    }
    return std::nullopt;
}

} // namespace gridolo
