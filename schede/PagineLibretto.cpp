// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schede/PagineLibretto.h"

#include "disegno/TabellaControlli.h"
#include "disegno/Twips.h"
#include "schede/DisegnoScheda.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace gridolo {

namespace {

const QColor colChiaro(chiaro);

QSizeF areaInTwips(const QPagedPaintDevice& foglio) {
    return foglio.pageLayout().paintRect(QPageLayout::Point).size() * twipsPerPunto;
}

QString parole(const char* testo) {
    return QString::fromUtf8(testo);
}

void scriviTesto(QPainter& pittore, const QRectF& dove, int allineamento, const QString& cosa,
                 const Scrittura& scrittura) {
    pittore.setFont(
        carattereInTwips(carattereDelGioco(scrittura.punti, scrittura.grassetto, scrittura.corsivo),
                         scrittura.punti));
    pittore.setPen(QColor(scrittura.colore));
    pittore.drawText(dove, allineamento | Qt::TextDontClip, cosa);
}

void piePagina(QPainter& pittore, const QSizeF& area, int pagina, int pagine, std::uint64_t seme) {
    scriviTesto(pittore, QRectF(0, area.height() - piede, area.width(), piede),
                Qt::AlignHCenter | Qt::AlignBottom,
                parole(testoPiede).arg(pagina).arg(pagine).arg(seme), scritturaPiede);
}

void paginaSchede(QPainter& pittore, const QSizeF& area, const Libretto& libretto, int prima) {
    scriviTesto(pittore, QRectF(0, 0, area.width(), testata), Qt::AlignLeft | Qt::AlignTop,
                parole(testoNomeData), scritturaNomeData);
    const double larghezza = (area.width() - spazio) / 2;
    const double altezza = (area.height() - testata - piede - spazio) / 2;
    // Thin lines between the four boards, to tell them apart at a glance.
    pittore.setPen(QPen(colChiaro, twipsPerPixel, Qt::DashLine));
    pittore.drawLine(QPointF(area.width() / 2, testata),
                     QPointF(area.width() / 2, area.height() - piede - spazio / 2));
    pittore.drawLine(QPointF(0, testata + altezza + spazio / 2),
                     QPointF(area.width(), testata + altezza + spazio / 2));

    const QRectF schema = areaSchema();
    const int quante = std::min<int>(schedeAPagina, libretto.schede.size() - prima);
    for (int i = 0; i < quante; ++i) {
        const QRectF posto((i % 2) * (larghezza + spazio), testata + (i / 2) * (altezza + spazio),
                           larghezza, altezza);
        scriviTesto(pittore, posto, Qt::AlignLeft | Qt::AlignTop,
                    parole(testoSchema).arg(prima + i + 1), scritturaTitoloScheda);
        // As wide as the place allows, right under its title.
        const QRectF sotto = posto.adjusted(0, titolo, 0, 0);
        const double alto =
            std::min(sotto.height(), sotto.width() * schema.height() / schema.width());
        disegnaScheda(pittore, QRectF(sotto.topLeft(), QSizeF(sotto.width(), alto)),
                      libretto.schede[prima + i]);
    }
}

// A row of an answer column: the board's name on the left, then its number and its sign,
// each right-aligned in a field of its own.
struct Campi {
    QRectF nome, numero, segno;
};

Campi campi(const QRectF& fascia) {
    const auto campo = [&fascia](double da, double a) {
        return QRectF(fascia.x() + fascia.width() * da, fascia.y(), fascia.width() * (a - da),
                      fascia.height());
    };
    return {fascia, campo(numeroDa, numeroA), campo(numeroA, segnoA)};
}

void paginaSoluzioni(QPainter& pittore, const QSizeF& area, const Libretto& libretto, int prima) {
    scriviTesto(pittore, QRectF(0, 0, area.width(), testata), Qt::AlignLeft | Qt::AlignTop,
                parole(testoSoluzioni), scritturaTitoloSoluzioni);
    const int righe = righeSoluzioni(area.height());
    const double larghezza = area.width() / colonneSoluzioni;
    const int sinistra = Qt::AlignLeft | Qt::AlignVCenter;
    const int destra = Qt::AlignRight | Qt::AlignVCenter;
    const int quante =
        std::min<int>(perPaginaSoluzioni(area.height()), libretto.schede.size() - prima);
    for (int colonna = 0; colonna * righe < quante; ++colonna) {
        const double x = colonna * larghezza;
        const Campi intestazione = campi(QRectF(x, testata, larghezza, riga));
        scriviTesto(pittore, intestazione.nome, sinistra, parole(testoColonnaSchema),
                    scritturaIntestazione);
        scriviTesto(pittore, intestazione.numero, destra, parole(testoColonnaNumero),
                    scritturaIntestazione);
        scriviTesto(pittore, intestazione.segno, destra, parole(testoColonnaSegno),
                    scritturaIntestazione);
        for (int r = 0; r < righe && colonna * righe + r < quante; ++r) {
            const int indice = prima + colonna * righe + r;
            const Scheda& scheda = libretto.schede[indice];
            const QRectF dove(x, testata + riga * (r + 1), larghezza, riga);
            // Every other row shaded, so the eye keeps to its row across.
            if (r % 2 == 0) {
                pittore.fillRect(dove.adjusted(0, 0, -spazio / 2, 0), QColor(ombreggiato));
            }
            const Campi voce = campi(dove);
            scriviTesto(pittore, voce.nome, sinistra, parole(testoSchema).arg(indice + 1),
                        scritturaVoce);
            scriviTesto(
                pittore, voce.numero, destra,
                QString::number(numeroDellaCella(scheda.schema, scheda.nascosti.numNascosto)),
                scritturaNumero);
            scriviTesto(
                pittore, voce.segno, destra,
                QString::fromStdString(segnoDellaCella(scheda.schema, scheda.nascosti.opNascosto)),
                scritturaSegno);
        }
    }
}

} // namespace

QPageLayout paginaLibretto(const QPageSize& carta) {
    return QPageLayout(carta, QPageLayout::Portrait,
                       QMarginsF(marginiMm, marginiMm, marginiMm, marginiMm),
                       QPageLayout::Millimeter);
}

int pagineLibretto(const Libretto& libretto, const QSizeF& area) {
    return pagineLibretto(static_cast<int>(libretto.schede.size()), libretto.soluzioni,
                          area.height());
}

void disegnaLibretto(QPainter& pittore, QPagedPaintDevice& foglio, const Libretto& libretto) {
    const QSizeF area = areaInTwips(foglio);
    const int pagine = pagineLibretto(libretto, area);
    const int schede = static_cast<int>(libretto.schede.size());
    int pagina = 0;
    // Each page starts from the device's own units, whatever the last one left.
    const auto nuovaPagina = [&] {
        if (pagina > 0 && !foglio.newPage()) {
            return false;
        }
        ++pagina;
        pittore.resetTransform();
        pittore.scale(foglio.logicalDpiX() / twipsPerPollice,
                      foglio.logicalDpiY() / twipsPerPollice);
        piePagina(pittore, area, pagina, pagine, libretto.seme);
        return true;
    };
    for (int prima = 0; prima < schede; prima += schedeAPagina) {
        if (!nuovaPagina()) {
            return;
        }
        paginaSchede(pittore, area, libretto, prima);
    }
    if (libretto.soluzioni) {
        for (int prima = 0; prima < schede; prima += perPaginaSoluzioni(area.height())) {
            if (!nuovaPagina()) {
                return;
            }
            paginaSoluzioni(pittore, area, libretto, prima);
        }
    }
}

} // namespace gridolo
