// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schede/DisegnoScheda.h"

#include "disegno/ControlliSchema.h"
#include "disegno/Coperture.h"
#include "disegno/SegnoMostrato.h"
#include "disegno/Twips.h"

#include <QPainter>
#include <algorithm>
#include <ranges>

namespace gridolo {

namespace {

QColor coloreTesto(const Controllo& c) {
    return c.colore ? QColor(*c.colore) : QColor(Qt::black);
}

bool nascosta(const Controllo& c, const Nascosti& nascosti) {
    if (eNumero(c)) {
        return c.elemento == nascosti.numNascosto;
    }
    return nascosti.copreSegno && c.elemento == nascosti.opNascosto;
}

void disegnaLinea(QPainter& pittore, const Controllo& c) {
    const auto& s = std::get<Segmento>(c.posto);
    // The ends reach half the width past the line's points, as on the window.
    pittore.setPen(
        QPen(QColor(c.coloreSfondo), s.spessore * twipsPerPixel, Qt::SolidLine, Qt::SquareCap));
    pittore.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
}

// An empty box of a cover's size where the game lays that cover: at the cell's top-left.
void disegnaCasella(QPainter& pittore, const Copertura& copertura, const Nascosti& nascosti) {
    const Controllo& c = controlloDellaTabella(copertura.cella, cellaCoperta(copertura, nascosti));
    pittore.setPen(QPen(coloreTesto(c), twipsPerPixel * pennaCasella));
    pittore.setBrush(Qt::white);
    pittore.drawRect(QRectF(inTwips(c.posto).topLeft(),
                            inTwips(controlloDellaTabella(copertura.copertura).posto).size()));
    pittore.setBrush(Qt::NoBrush);
}

void disegnaCella(QPainter& pittore, const Controllo& c, const Scheda& scheda) {
    const QRectF cella = inTwips(c.posto);
    if (c.sfondo == Sfondo::proprio) {
        pittore.fillRect(cella, QColor(c.coloreSfondo));
    }
    if (nascosta(c, scheda.nascosti)) {
        return;
    }
    const QString testo = eNumero(c) ? QString::number(numeroDellaCella(scheda.schema, c.elemento))
                                     : segnoMostrato(segnoDellaCella(scheda.schema, c.elemento));
    usaCarattere(pittore, carattereInTwips(carattere(c), c.punti));
    pittore.setPen(coloreTesto(c));
    // A self-sizing label shrinks to its text from its top-left corner.
    const Qt::Alignment allineamento = c.siAdatta ? Qt::AlignLeft | Qt::AlignTop : c.allineamento;
    pittore.drawText(cella, static_cast<int>(allineamento) | Qt::TextDontClip, testo);
}

} // namespace

void usaCarattere(QPainter& pittore, const QFont& carattere) {
    if (pittore.font() != carattere) {
        pittore.setFont(carattere);
    }
}

void disegnaScheda(QPainter& pittore, const QRectF& posto, const Scheda& scheda) {
    static const QRectF schema = areaSchema();
    const double scala = std::min(posto.width() / schema.width(), posto.height() / schema.height());
    pittore.save();
    pittore.translate(posto.center());
    pittore.scale(scala, scala);
    pittore.translate(-schema.center());
    // From the bottom of the drawing order up, so what the window paints on top comes last.
    for (const Controllo& c : controlliForm1() | std::views::reverse) {
        if (eLinea(c)) {
            disegnaLinea(pittore, c);
        } else if (delloSchema(c)) {
            disegnaCella(pittore, c, scheda);
        }
    }
    // The covers lie above every cell on the window.
    for (const Copertura& c : coperture) {
        if (posata(c, scheda.nascosti)) {
            disegnaCasella(pittore, c, scheda.nascosti);
        }
    }
    pittore.restore();
}

} // namespace gridolo
