// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/Impaginazione.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace gridolo {

// The printer object starts on A4 whatever the queue says: a Letter page would come out
// cut, or shrunk by the driver.
void preparaCarta(QPrinter& stampante, const QPrinterInfo& coda) {
    const QPageSize carta = coda.defaultPageSize();
    if (carta.isValid()) {
        stampante.setPageSize(carta);
    }
    stampante.setPageOrientation(QPageLayout::Portrait);
}

// At its true size where the printable area holds it, smaller only where it does not;
// centred across the top.
void disegnaFoglio(QPainter& pittore, int puntiPerPollice, const Foglio& foglio) {
    const QSizeF area = pittore.viewport().size();
    const QSizeF vero = foglio.pollici * puntiPerPollice;
    const double scala =
        std::min({1.0, area.width() / vero.width(), area.height() / vero.height()});
    const QSizeF posto = vero * scala;
    pittore.save();
    pittore.setRenderHint(QPainter::SmoothPixmapTransform);
    pittore.drawImage(QRectF(QPointF((area.width() - posto.width()) / 2, 0), posto),
                      foglio.immagine);
    pittore.restore();
}

} // namespace gridolo
