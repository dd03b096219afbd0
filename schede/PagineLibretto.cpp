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

// The printable area without the margins, measured in points and scaled to twips. Only the size is
// kept, because the painter's origin already lies at the area's top left corner.
QSizeF areaInTwips(const QPagedPaintDevice& foglio) {
    return foglio.pageLayout().paintRect(QPageLayout::Point).size() * twipsPerPunto;
}

QString parole(const char* testo) {
    return QString::fromUtf8(testo);
}

// The font size goes in twips because the painter is scaled to them. TextDontClip lets a text
// larger than its box run over the edge instead of being cut. The font and the pen stay set on the
// painter afterwards.
void scriviTesto(QPainter& pittore, const QRectF& dove, int allineamento, const QString& cosa,
                 const Scrittura& scrittura) {
    usaCarattere(pittore, carattereInTwips(carattereDelGioco(scrittura.punti, scrittura.grassetto,
                                                             scrittura.corsivo),
                                           scrittura.punti));
    pittore.setPen(QColor(scrittura.colore));
    pittore.drawText(dove, allineamento | Qt::TextDontClip, cosa);
}

// A board's place, its title and the board under it.
QSizeF postoScheda(const QSizeF& area) {
    // A row of n places has n - 1 gaps between them, so those come off before dividing. With two
    // columns, a width of 10000 and a gap of 400, each place is (10000 - 400) / 2 = 4800 wide.
    return {(area.width() - spazio * (schedeInLargo - 1)) / schedeInLargo,
            (area.height() - testata - piede - spazio * (schedeInAlto - 1)) / schedeInAlto};
}

void piePagina(QPainter& pittore, const QSizeF& area, int pagina, int pagine, std::uint64_t seme) {
    // Each arg() fills the lowest marker still left in the text, so the order here must stay page,
    // total, seed.
    scriviTesto(pittore, QRectF(0, area.height() - piede, area.width(), piede),
                Qt::AlignHCenter | Qt::AlignBottom,
                parole(testoPiede).arg(pagina).arg(pagine).arg(seme), scritturaPiede);
}

// The level on the right of the page's top line, on the boards' pages and the answers'.
void nomeLivello(QPainter& pittore, const QSizeF& area, const Libretto& libretto) {
    scriviTesto(pittore, QRectF(0, 0, area.width(), testata), Qt::AlignRight | Qt::AlignTop,
                parole(testoLivello).arg(QString::fromUtf8(libretto.livello->voce)),
                scritturaPiede);
}

// The name and date line and the thin lines between the boards, to tell them apart at a
// glance.
void intestazioneSchede(QPainter& pittore, const QSizeF& area) {
    scriviTesto(pittore, QRectF(0, 0, area.width(), testata), Qt::AlignLeft | Qt::AlignTop,
                parole(testoNomeData), scritturaNomeData);
    const QSizeF posto = postoScheda(area);
    // Set after the text above, which leaves its own colour on the pen.
    pittore.setPen(QPen(colChiaro, twipsPerPixel, Qt::DashLine));
    for (int c = 1; c < schedeInLargo; ++c) {
        // c places and c gaps from the left is where the next place starts; half a gap back is the
        // middle of the gap. With places of 4800 and a gap of 400, the first line falls at 5200 -
        // 200 = 5000.
        const double x = c * (posto.width() + spazio) - spazio / 2;
        pittore.drawLine(QPointF(x, testata), QPointF(x, area.height() - piede - spazio / 2));
    }
    for (int r = 1; r < schedeInAlto; ++r) {
        const double y = testata + r * (posto.height() + spazio) - spazio / 2;
        pittore.drawLine(QPointF(0, y), QPointF(area.width(), y));
    }
}

// `i` counts the boards through the whole booklet from zero and gives the printed number, i + 1;
// `p` says only where on its page the board goes.
void disegnaPosto(QPainter& pittore, const QSizeF& area, const Scheda& scheda, int i,
                  const PostoScheda& p) {
    const QSizeF dimensioni = postoScheda(area);
    const QRectF posto(QPointF(p.colonna * (dimensioni.width() + spazio),
                               testata + p.riga * (dimensioni.height() + spazio)),
                       dimensioni);
    scriviTesto(pittore, posto, Qt::AlignLeft | Qt::AlignTop, parole(testoSchema).arg(i + 1),
                scritturaTitoloScheda);
    // As wide as the place allows, right under its title.
    static const QRectF schema = areaSchema();
    const QRectF sotto = posto.adjusted(0, titolo, 0, 0);
    // The height follows the board's proportions at full width, but never passes the bottom of the
    // place. A 3000 by 2000 board in a place 4800 wide asks for 3200; if only 3000 are left under
    // the title, it gets 3000.
    const double alto = std::min(sotto.height(), sotto.width() * schema.height() / schema.width());
    disegnaScheda(pittore, QRectF(sotto.topLeft(), QSizeF(sotto.width(), alto)), scheda);
}

// A row of an answer column: the board's name on the left, then its number and its sign,
// each right-aligned in a field of its own.
struct Campi {
    QRectF nome, numero, segno;
};

Campi campi(const QRectF& fascia) {
    // `da` and `a` are fractions of the row's width: in a row 2000 wide starting at 500, 0.5 to
    // 0.7 is a field 400 wide starting at 1500.
    const auto campo = [&fascia](double da, double a) {
        return QRectF(fascia.x() + fascia.width() * da, fascia.y(), fascia.width() * (a - da),
                      fascia.height());
    };
    // The name's field is the whole row and overlaps the other two; they stay apart because the
    // name is written from the left and the others from the right.
    return {fascia, campo(numeroDa, numeroA), campo(numeroA, segnoA)};
}

void voceSoluzione(QPainter& pittore, const QSizeF& area, const Scheda& scheda, int i,
                   const PostoSoluzione& p) {
    const double larghezza = area.width() / colonneSoluzioni;
    const double x = p.colonna * larghezza;
    const int sinistra = Qt::AlignLeft | Qt::AlignVCenter;
    const int destra = Qt::AlignRight | Qt::AlignVCenter;
    // The first answer of a column also draws the column's headings, so a column without answers
    // gets none.
    if (p.riga == 0) {
        const Campi intestazione = campi(QRectF(x, testata, larghezza, riga));
        scriviTesto(pittore, intestazione.nome, sinistra, parole(testoColonnaSchema),
                    scritturaIntestazione);
        scriviTesto(pittore, intestazione.numero, destra, parole(testoColonnaNumero),
                    scritturaIntestazione);
        scriviTesto(pittore, intestazione.segno, destra, parole(testoColonnaSegno),
                    scritturaIntestazione);
    }
    // One row further down than `p.riga` says, since the headings take the first.
    const QRectF dove(x, testata + riga * (p.riga + 1), larghezza, riga);
    if (p.ombreggiata) {
        // Painted before the texts, which would otherwise be covered. It stops half a gap short so
        // that the bands of two neighbouring columns do not touch.
        pittore.fillRect(dove.adjusted(0, 0, -spazio / 2, 0), QColor(ombreggiato));
    }
    const Campi voce = campi(dove);
    scriviTesto(pittore, voce.nome, sinistra, parole(testoSchema).arg(i + 1), scritturaVoce);
    scriviTesto(pittore, voce.numero, destra,
                QString::number(numeroDellaCella(scheda.schema, scheda.nascosti.numNascosto)),
                scritturaNumero);
    // No sign is asked where none is covered.
    if (scheda.nascosti.copreSegno) {
        scriviTesto(
            pittore, voce.segno, destra,
            QString::fromStdString(segnoDellaCella(scheda.schema, scheda.nascosti.opNascosto)),
            scritturaSegno);
    }
}

} // namespace

QPageLayout paginaLibretto(const QPageSize& carta) {
    return QPageLayout(carta, QPageLayout::Portrait,
                       QMarginsF(marginiMm, marginiMm, marginiMm, marginiMm),
                       QPageLayout::Millimeter);
}

int pagineLibretto(const Libretto& libretto, const QSizeF& area) {
    // Only the height is passed on: the width does not change the number of pages.
    return pagineLibretto(static_cast<int>(libretto.schede.size()), libretto.soluzioni,
                          area.height());
}

void disegnaLibretto(QPainter& pittore, QPagedPaintDevice& foglio, const Libretto& libretto,
                     const AttesaScheda& pronta) {
    const QSizeF area = areaInTwips(foglio);
    // The whole layout is worked out before anything is drawn, because the first page's foot
    // already tells the total.
    const Disposizione d = disponiLibretto(static_cast<int>(libretto.schede.size()),
                                           libretto.soluzioni, area.height());
    // The only way the boards are read here: it waits for board `i` first when there is a function
    // to wait with, and an empty one means they are all made.
    const auto scheda = [&](std::size_t i) -> const Scheda& {
        if (pronta) {
            pronta(i);
        }
        return libretto.schede[i];
    };
    int pagina = -1;
    // A new page when the next board or answer lies on one; each starts from the device's
    // own units, whatever the last one left.
    const auto su = [&](int p, const auto& intestazione) {
        if (p == pagina) {
            return true;
        }
        // The painter begins on a page of its own, so none is asked for the first time, while
        // `pagina` is still -1.
        if (pagina >= 0 && !foglio.newPage()) {
            return false;
        }
        pagina = p;
        // scale() multiplies what is already set, so without the reset each page would be scaled
        // again on top of the last. At 720 dots per inch and 1440 twips, the factor is 0.5.
        pittore.resetTransform();
        pittore.scale(foglio.logicalDpiX() / twipsPerPollice,
                      foglio.logicalDpiY() / twipsPerPollice);
        piePagina(pittore, area, pagina + 1, d.pagine, libretto.seme);
        nomeLivello(pittore, area, libretto);
        intestazione();
        return true;
    };
    for (std::size_t i = 0; i < d.schede.size(); ++i) {
        if (!su(d.schede[i].pagina, [&] { intestazioneSchede(pittore, area); })) {
            return;
        }
        // The board is waited for only here, after its page has been started and its heading
        // drawn.
        disegnaPosto(pittore, area, scheda(i), static_cast<int>(i), d.schede[i]);
    }
    // The answers go on with the same page counter, so passing from the boards to the key is a
    // page change like the others.
    for (std::size_t i = 0; i < d.soluzioni.size(); ++i) {
        const auto titoloSoluzioni = [&] {
            scriviTesto(pittore, QRectF(0, 0, area.width(), testata), Qt::AlignLeft | Qt::AlignTop,
                        parole(testoSoluzioni), scritturaTitoloSoluzioni);
        };
        if (!su(d.soluzioni[i].pagina, titoloSoluzioni)) {
            return;
        }
        voceSoluzione(pittore, area, scheda(i), static_cast<int>(i), d.soluzioni[i]);
    }
}

} // namespace gridolo
