// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/Impaginazione.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace gridolo {

void preparaCarta(QPrinter&, const QPrinterInfo&) {}

// As large as the printable area allows, centred at the top.
void disegnaFoglio(QPainter& pittore, int, const Foglio& foglio) {
    const QSizeF area = pittore.viewport().size();
    const QSizeF immagine = foglio.immagine.size();
    const double scala =
        std::min(area.width() / immagine.width(), area.height() / immagine.height());
    const QSizeF posto = immagine * scala;
    pittore.drawImage(QRectF(QPointF((area.width() - posto.width()) / 2, 0), posto),
                      foglio.immagine);
}

} // namespace gridolo
