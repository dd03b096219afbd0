// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the booklet's web page: schede.html from its template, with the booklet's words,
// limits and papers and the board's elements filled in, and scheda.css, the board drawn
// from the control table and the page's measures and type as the PDF of gridolo-schede has
// them. Its head opens as the game's page's does (testaComune).
// Usage: gridolo_pianta_schede TEMPLATE OUTPUT_DIR
#include "disegno/ControlliSchema.h"
#include "disegno/Coperture.h"
#include "disegno/OrdineLettura.h"
#include "disegno/Ruoli.h"
#include "disegno/SegnoMostrato.h"
#include "disegno/TabellaControlli.h"
#include "disegno/Twips.h"
#include "engine/Livello.h"
#include "foglio/FoglioLibretto.h"
#include "foglio/RegoleOpzioni.h"
#include "web/pianta/Comuni.h"
#include "web/pianta/Modello.h"

#include <QStringList>
#include <ranges>
#include <string_view>

namespace gridolo {
namespace {

QString numero(double valore) {
    return QString::number(valore, 'g', 6);
}

QString pt(double twips) {
    return numero(twips / twipsPerPunto) + QStringLiteral("pt");
}

QString mm(double valore) {
    return numero(valore) + QStringLiteral("mm");
}

// Places on the board as shares of its extent, and lengths as shares of its width in
// container units, so the board keeps its proportions at whatever size the page gives it.
struct Scala {
    QRectF area = areaSchema();

    QString x(double twips) const {
        return numero((twips - area.left()) / area.width() * 100) + u'%';
    }
    QString y(double twips) const {
        return numero((twips - area.top()) / area.height() * 100) + u'%';
    }
    QString l(double twips) const { return numero(twips / area.width() * 100) + u'%'; }
    QString a(double twips) const { return numero(twips / area.height() * 100) + u'%'; }
    QString cqw(double twips) const {
        return numero(twips / area.width() * 100) + QStringLiteral("cqw");
    }
    QString riquadro(const QRectF& r) const {
        return QStringLiteral("left: %1; top: %2; width: %3; height: %4;")
            .arg(x(r.left()), y(r.top()), l(r.width()), a(r.height()));
    }
};

QString classe(const Controllo& c) {
    return QStringLiteral("c-") + nomeControllo(c.nome, c.elemento);
}

QString coloreTesto(const Controllo& c) {
    return colore(c.colore.value_or(0x000000));
}

QString allinea(Qt::Alignment a) {
    const QString orizzontale = a & Qt::AlignRight     ? QStringLiteral("flex-end")
                                : a & Qt::AlignHCenter ? QStringLiteral("center")
                                                       : QStringLiteral("flex-start");
    const QString verticale = a & Qt::AlignBottom    ? QStringLiteral("flex-end")
                              : a & Qt::AlignVCenter ? QStringLiteral("center")
                                                     : QStringLiteral("flex-start");
    return QStringLiteral("justify-content: %1; align-items: %2;").arg(orizzontale, verticale);
}

QString stileControllo(const Controllo& c, int livello, const Scala& s) {
    QString r = QStringLiteral(".%1 { %2 z-index: %3;")
                    .arg(classe(c), s.riquadro(inTwips(c.posto)))
                    .arg(livello);
    if (c.sfondo == Sfondo::proprio) {
        r += QStringLiteral(" background-color: %1;").arg(colore(c.coloreSfondo));
    }
    if (!eLinea(c)) {
        // A self-sizing label shrinks to its text from its top-left corner.
        r += QStringLiteral(" color: %1; font-size: %2; %3")
                 .arg(coloreTesto(c), s.cqw(c.punti * twipsPerPunto),
                      allinea(c.siAdatta ? Qt::AlignLeft | Qt::AlignTop : c.allineamento));
        r += c.grassetto ? QStringLiteral(" font-weight: bold;") : QString();
    }
    return r + QStringLiteral(" }\n");
}

// An empty box of a cover's size where the game lays that cover, at the cell's top-left;
// its pen straddles the box's edge, as the PDF's does.
QString stileCasella(const Copertura& copertura, const Scala& s) {
    const QString tipo = QString::fromLatin1(copertura.copertura);
    const double penna = pennaCasella * twipsPerPixel;
    const QRectF coperta = inTwips(controlloDellaTabella(copertura.copertura).posto);
    QString r =
        QStringLiteral(".casella-%1 { width: %2; height: %3; border: %4 solid %5; z-index: %6; }\n")
            .arg(tipo, s.l(coperta.width() + penna), s.a(coperta.height() + penna), s.cqw(penna),
                 coloreTesto(controlloDellaTabella(copertura.cella, 0)))
            .arg(controlliForm1().size() + 1);
    for (int k = 0; k < copertura.celle; ++k) {
        const QPointF angolo = inTwips(controlloDellaTabella(copertura.cella, k).posto).topLeft();
        r += QStringLiteral(".casella-%1.su-%2 { left: %3; top: %4; }\n")
                 .arg(tipo)
                 .arg(k)
                 .arg(s.x(angolo.x() - penna / 2), s.y(angolo.y() - penna / 2));
    }
    return r;
}

QString stileScrittura(const char* classe, const Scrittura& t) {
    return QStringLiteral("#libretto .%1 { font-size: %2pt; font-weight: %3; font-style: %4; "
                          "color: %5; }\n")
        .arg(QString::fromLatin1(classe), numero(t.punti),
             t.grassetto ? QStringLiteral("bold") : QStringLiteral("normal"),
             t.corsivo ? QStringLiteral("italic") : QStringLiteral("normal"), colore(t.colore));
}

// The places of a page's grid of boards, by the column xN and the row yN the booklet's
// arrangement gives each board, and the thin lines between them (vN after column N - 1,
// oN after row N - 1), as the PDF draws them.
QString grigliaSchede() {
    const QString larghezza = QStringLiteral("((100% - var(--spazio) * %1) / %2)")
                                  .arg(schedeInLargo - 1)
                                  .arg(schedeInLargo);
    const QString altezza =
        QStringLiteral("((100% - var(--testata) - var(--piede) - var(--spazio) * %1) / %2)")
            .arg(schedeInAlto - 1)
            .arg(schedeInAlto);
    QString css =
        QStringLiteral(".posto { width: calc%1; height: calc%2; }\n").arg(larghezza, altezza);
    for (int c = 0; c < schedeInLargo; ++c) {
        css += QStringLiteral(".posto.x%1 { left: calc(%1 * (%2 + var(--spazio))); }\n")
                   .arg(c)
                   .arg(larghezza);
    }
    for (int r = 0; r < schedeInAlto; ++r) {
        css += QStringLiteral(
                   ".posto.y%1 { top: calc(var(--testata) + %1 * (%2 + var(--spazio))); }\n")
                   .arg(r)
                   .arg(altezza);
    }
    for (int c = 1; c < schedeInLargo; ++c) {
        css += QStringLiteral(".divisorio.v%1 { left: calc(%1 * (%2 + var(--spazio)) - "
                              "var(--spazio) / 2); }\n")
                   .arg(c)
                   .arg(larghezza);
    }
    for (int r = 1; r < schedeInAlto; ++r) {
        css += QStringLiteral(".divisorio.o%1 { top: calc(var(--testata) + %1 * (%2 + "
                              "var(--spazio)) - var(--spazio) / 2); }\n")
                   .arg(r)
                   .arg(altezza);
    }
    return css;
}

QString divisori() {
    QString h;
    for (int c = 1; c < schedeInLargo; ++c) {
        h += QStringLiteral("<div class=\"divisorio verticale v%1\"></div>").arg(c);
    }
    for (int r = 1; r < schedeInAlto; ++r) {
        h += QStringLiteral("<div class=\"divisorio orizzontale o%1\"></div>").arg(r);
    }
    return h;
}

QString fogliDiStile() {
    const Scala s;
    const DescrizioneForm& form = descrizioneForm1();
    QString css = QStringLiteral(
        "/* Written by gridolo_pianta from the window's control table and the booklet's page. "
        "*/\n");
    for (const Carta& c : carte()) {
        const QString nome = QString::fromLatin1(c.nome);
        // On screen the paper's width with its margins; on paper the page box is the paper.
        // A page out of view is laid out only once it scrolls near, its place kept by its
        // size: a booklet of a thousand boards is ready as soon as its first pages are.
        css += QStringLiteral("@page carta-%1 { size: %2 %3; margin: %4; }\n"
                              "#libretto.carta-%1 .foglio { page: carta-%1; }\n"
                              "@media screen { #libretto.carta-%1 .foglio { width: %2; "
                              "content-visibility: auto; contain-intrinsic-size: auto %5 auto %6; "
                              "} }\n"
                              "#libretto.carta-%1 .pagina { width: %5; height: %6; }\n")
                   .arg(nome, mm(c.larghezzaMm), mm(c.altezzaMm), mm(marginiMm),
                        pt(larghezzaArea(c)), pt(altezzaArea(c)));
    }
    css += QStringLiteral("#libretto { font-family: \"%1\", \"%2\", sans-serif; --margini: %3; "
                          "--testata: %4; --piede: %5; --spazio: %6; --titolo: %7; --riga: %8; "
                          "--numero-da: %9; ")
               .arg(QString::fromLatin1(form.carattere), QString::fromLatin1(form.sostituto),
                    mm(marginiMm), pt(testata), pt(piede), pt(spazio), pt(titolo), pt(riga),
                    numero(numeroDa * 100) + u'%');
    css += QStringLiteral("--numero-a: %1; --segno-a: %2; --colonne: %3; --divisorio: %4; "
                          "--penna: %5; --ombreggiato: %6; }\n")
               .arg(numero(numeroA * 100) + u'%', numero(segnoA * 100) + u'%')
               .arg(colonneSoluzioni)
               .arg(colore(chiaro), pt(twipsPerPixel), colore(ombreggiato));
    css += stileScrittura("nome-data", scritturaNomeData) +
           stileScrittura("titolo-scheda", scritturaTitoloScheda) +
           stileScrittura("piede", scritturaPiede) +
           stileScrittura("livello-pagina", scritturaPiede) +
           stileScrittura("titolo-soluzioni", scritturaTitoloSoluzioni) +
           stileScrittura("intestazione", scritturaIntestazione) +
           stileScrittura("voce-nome", scritturaVoce) +
           stileScrittura("voce-numero", scritturaNumero) +
           stileScrittura("voce-segno", scritturaSegno);
    css += grigliaSchede();
    for (int k = 1; k < colonneSoluzioni; ++k) {
        css += QStringLiteral(".colonna.k%1 { left: %2%; }\n")
                   .arg(k)
                   .arg(numero(100.0 * k / colonneSoluzioni));
    }
    css += QStringLiteral(".scheda { aspect-ratio: %1 / %2; }\n")
               .arg(numero(s.area.width()), numero(s.area.height()));
    // Stacked as the window paints them: an earlier control of the table lies on top.
    int livello = static_cast<int>(controlliForm1().size());
    for (const Controllo& c : controlliForm1()) {
        if (delloSchema(c)) {
            css += stileControllo(c, livello, s);
        }
        --livello;
    }
    for (const Copertura& c : coperture) {
        css += stileCasella(c, s);
    }
    return css;
}

// The board's cells in the order a child reads them, then the lines and the two boxes,
// which say nothing to a screen reader: a blank cell says it is hidden itself.
QString elementiScheda() {
    QString h;
    for (const Cella& cella : ordineDiLettura()) {
        const Controllo& c = controlloDellaTabella(cella.nome, cella.elemento);
        h += QStringLiteral("<div class=\"%1\" data-%2=\"%3\"></div>")
                 .arg(classe(c), eNumero(c) ? QStringLiteral("numero") : QStringLiteral("segno"))
                 .arg(c.elemento);
    }
    for (const Controllo& c : controlliForm1()) {
        if (eLinea(c)) {
            h += QStringLiteral("<div class=\"%1\" aria-hidden=\"true\"></div>").arg(classe(c));
        }
    }
    for (const Copertura& c : coperture) {
        // The box lies on the blank number or the blank sign.
        const bool numeri = std::string_view(c.cella) == ruolo::cellaNumero;
        h += QStringLiteral("<div class=\"casella casella-%1\" data-copre-%2=\"\" "
                            "aria-hidden=\"true\"></div>")
                 .arg(QString::fromLatin1(c.copertura),
                      numeri ? QStringLiteral("numero") : QStringLiteral("segno"));
    }
    return h;
}

// The level played when none is asked for comes selected, as on the command line.
QString opzioniLivello() {
    QString h;
    for (const Livello& l : livelli()) {
        h += QStringLiteral("<option value=\"%1\"%2>%3</option>")
                 .arg(QString::fromLatin1(l.chiave),
                      &l == &livelloPredefinito() ? QStringLiteral(" selected") : QString(),
                      html(QString::fromUtf8(l.voce)));
    }
    return h;
}

QString opzioniCarta() {
    QString h;
    for (const Carta& c : carte()) {
        h += QStringLiteral("<option value=\"%1\">%1</option>")
                 .arg(html(QString::fromLatin1(c.nome)));
    }
    return h;
}

Segnaposti segnaposti() {
    const auto parole = [](const char* testo) { return html(QString::fromUtf8(testo)); };
    return {
        {QStringLiteral("TESTA"), testaComune()},
        {QStringLiteral("SCHEDE_AL_PIU"), QString::number(schedeAlPiu)},
        {QStringLiteral("MENO_MOSTRATO"), QString(QChar(menoMostrato))},
        {QStringLiteral("CARTE"), opzioniCarta()},
        {QStringLiteral("LIVELLI"), opzioniLivello()},
        {QStringLiteral("LIVELLO"), parole(testoLivello)},
        {QStringLiteral("SCHEDA"), elementiScheda()},
        {QStringLiteral("DIVISORI"), divisori()},
        {QStringLiteral("NOME_DATA"), parole(testoNomeData)},
        {QStringLiteral("SCHEMA"), parole(testoSchema)},
        {QStringLiteral("TITOLO_LIBRETTO"), parole(testoTitolo)},
        {QStringLiteral("PIEDE"), parole(testoPiede)},
        {QStringLiteral("SOLUZIONI"), parole(testoSoluzioni)},
        {QStringLiteral("NASCOSTO"), html(parolaNascosto())},
        {QStringLiteral("COLONNA_SCHEMA"), parole(testoColonnaSchema)},
        {QStringLiteral("COLONNA_NUMERO"), parole(testoColonnaNumero)},
        {QStringLiteral("COLONNA_SEGNO"), parole(testoColonnaSegno)},
    };
}

} // namespace
} // namespace gridolo

int main(int argc, char** argv) {
    using namespace gridolo;
    return scriviPagina(argc, argv, QStringLiteral("schede.html"), segnaposti(),
                        {{QStringLiteral("scheda.css"), fogliDiStile()}});
}
