// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes what the game's web page takes from the window's control table: the controls'
// elements into the page's template, their places, sizes, colours and fonts as a style
// sheet, and the web app manifest. Usage: gridolo_pianta TEMPLATE OUTPUT_DIR
#include "disegno/ControlliSchema.h"
#include "disegno/NomiAccessibili.h"
#include "disegno/OrdineLettura.h"
#include "disegno/Parole.h"
#include "disegno/Ruoli.h"
#include "disegno/SegnoMostrato.h"
#include "disegno/TabellaControlli.h"
#include "engine/Celle.h"
#include "engine/Livello.h"
#include "web/pianta/Comuni.h"
#include "web/pianta/Modello.h"

#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>
#include <algorithm>
#include <ranges>

namespace gridolo {
namespace {

QString px(double twips) {
    return QString::number(twips / twipsPerPixel, 'g', 6) + QStringLiteral("px");
}

QString nomeFile(const char* risorsa) {
    return QFileInfo(QString::fromLatin1(risorsa)).fileName();
}

// A picture's own size, given to its element so that the browser keeps its room before
// the picture arrives.
QString misure(const char* risorsa) {
    const QSize lato = QSvgRenderer(QString::fromLatin1(risorsa)).defaultSize();
    return QStringLiteral(" width=\"%1\" height=\"%2\"").arg(lato.width()).arg(lato.height());
}

bool cella(const Controllo& c) {
    return eNumero(c) || eSegno(c);
}

// The score's figure is read with the caption before it: "Punteggio =".
const char* nominatoDa(const Controllo& c) {
    return std::string_view(c.nome) == ruolo::punteggio ? ruolo::didascaliaPunteggio : nullptr;
}

const char* didascaliaDi(const Controllo& c) {
    for (const Didascalia& d : didascalie()) {
        if (std::string_view(d.casella) == c.nome) {
            return d.didascalia;
        }
    }
    return nullptr;
}

const char* casellaDi(const Controllo& c) {
    for (const Didascalia& d : didascalie()) {
        if (std::string_view(d.didascalia) == c.nome) {
            return d.casella;
        }
    }
    return nullptr;
}

QString classi(const Controllo& c) {
    QStringList cl;
    if (c.allineamento & Qt::AlignHCenter) {
        cl << QStringLiteral("centro");
    } else if (c.allineamento & Qt::AlignRight) {
        cl << QStringLiteral("destra");
    }
    if (c.siAdatta) {
        cl << QStringLiteral("siAdatta");
    }
    return cl.join(u' ');
}

// One control as the page's element, with the control's name as its id.
QString elemento(const Controllo& c) {
    const QString id = nomeControllo(c.nome, c.elemento);
    const QString testo = html(QString::fromUtf8(c.testo));
    const QString nome = html(nomeFisso(c.nome));
    const QString cl = classi(c);
    const QString attrClasse = cl.isEmpty() ? QString() : QStringLiteral(" class=\"%1\"").arg(cl);
    switch (c.tipo) {
    case Tipo::pulsanteImmagine:
        return QStringLiteral(
                   "<button type=\"button\" id=\"%1\" class=\"pulsante\" aria-label=\"%2\">"
                   "<img src=\"%3\"%4 alt=\"\"></button>")
            .arg(id, nome, nomeFile(c.immagine), misure(c.immagine));
    case Tipo::tendina: {
        // An editable box with a list of its own under an arrow, as an accessible combobox:
        // a datalist shows no list control in every browser. The box and the list are named
        // by the box's caption; the arrow is for the pointer, the keys open the list from
        // the box.
        const QString didascalia = QString::fromLatin1(didascaliaDi(c));
        QString voci;
        for (std::size_t k = 0; k < c.voci.size(); ++k) {
            voci += QStringLiteral("<li id=\"%1_voce%2\" role=\"option\" aria-selected=\"false\">"
                                   "%3</li>")
                        .arg(id)
                        .arg(k)
                        .arg(html(QString::fromUtf8(c.voci[k])));
        }
        return QStringLiteral(
                   "<input type=\"text\" id=\"%1\" role=\"combobox\" aria-autocomplete=\"none\" "
                   "aria-expanded=\"false\" aria-controls=\"%1_voci\" value=\"%2\" "
                   "autocomplete=\"off\" spellcheck=\"false\" aria-labelledby=\"%4\"%3>"
                   "<button type=\"button\" id=\"%1_freccia\" class=\"freccia\" tabindex=\"-1\" "
                   "aria-hidden=\"true\" aria-controls=\"%1_voci\" aria-expanded=\"false\">"
                   "</button>"
                   "<ul id=\"%1_voci\" role=\"listbox\" aria-labelledby=\"%4\" hidden>%5</ul>")
            .arg(id, testo, attrClasse, didascalia, voci);
    }
    case Tipo::casellaTesto:
        return QStringLiteral("<input type=\"text\" id=\"%1\" value=\"%2\" inputmode=\"decimal\" "
                              "autocomplete=\"off\" spellcheck=\"false\" aria-labelledby=\"%4\"%3>")
            .arg(id, testo, attrClasse, QString::fromLatin1(didascaliaDi(c)));
    case Tipo::etichetta:
        if (cella(c)) {
            // Read as one text, its place and then its value, which the page writes there,
            // or "nascosto" while a cover hides the cell: a screen reader reads the shown
            // value on a line of its own where the cell centres it.
            const QString posto = html(nomeCella(c.nome, c.elemento, QString()));
            return QStringLiteral("<div id=\"%1\"%2 data-nome=\"%3\" data-nome-nascosto=\"%4\">"
                                  "<span class=\"solo-lettura\">%3%5</span>"
                                  "<span class=\"valore\" aria-hidden=\"true\">%5</span></div>")
                .arg(id, attrClasse, posto, html(nomeCella(c.nome, c.elemento, std::nullopt)),
                     testo);
        }
        if (const char* nominante = nominatoDa(c)) {
            return QStringLiteral("<div id=\"%1\"%2 role=\"definition\" aria-labelledby=\"%3\">"
                                  "%4</div>")
                .arg(id, attrClasse, QString::fromLatin1(nominante), testo);
        }
        // The box reads its caption as its name, so the caption alone is not read again.
        if (const char* casella = casellaDi(c)) {
            return QStringLiteral("<label id=\"%1\" for=\"%2\"%3 aria-hidden=\"true\">%4</label>")
                .arg(id, QString::fromLatin1(casella), attrClasse, testo);
        }
        if (std::string_view(c.nome) == ruolo::esito) {
            // The two words it shows, for the page to put there.
            return QStringLiteral(
                       "<div id=\"%1\"%2 data-giusto=\"%3\" data-sbagliato=\"%4\">%5</div>")
                .arg(id, attrClasse, html(QString::fromUtf8(parole::giusto)),
                     html(QString::fromUtf8(parole::sbagliato)), testo);
        }
        return QStringLiteral("<div id=\"%1\"%2>%3</div>").arg(id, attrClasse, testo);
    // Lines and covers only decorate the page: a covered cell says "nascosto" itself, in
    // its row and its column.
    case Tipo::linea:
        return QStringLiteral("<div id=\"%1\" class=\"linea\" aria-hidden=\"true\"></div>").arg(id);
    case Tipo::immagine:
        return QStringLiteral("<img id=\"%1\" src=\"%2\" alt=\"\">").arg(id, nomeFile(c.immagine));
    }
    return {};
}

// Where a control lies in twips: a line is a strip as long as the line, as thick as its pen.
QString geometria(const Posto& posto) {
    struct Converti {
        QString operator()(const Riquadro& r) const {
            return QStringLiteral("left: %1; top: %2; width: %3; height: %4;")
                .arg(px(r.sinistra), px(r.alto), px(r.larghezza), px(r.altezza));
        }
        QString operator()(const Segmento& s) const {
            const double mezzo = s.spessore * twipsPerPixel / 2;
            const bool orizzontale = s.y1 == s.y2;
            const double x = std::min(s.x1, s.x2) - (orizzontale ? 0 : mezzo);
            const double y = std::min(s.y1, s.y2) - (orizzontale ? mezzo : 0);
            const double l = orizzontale ? std::abs(s.x2 - s.x1) : s.spessore * twipsPerPixel;
            const double a = orizzontale ? s.spessore * twipsPerPixel : std::abs(s.y2 - s.y1);
            return QStringLiteral("left: %1; top: %2; width: %3; height: %4;")
                .arg(px(x), px(y), px(l), px(a));
        }
    };
    return std::visit(Converti{}, posto);
}

// A control's font and text colour.
QString fontEColore(const Controllo& c) {
    QString s;
    if (c.punti > 0) {
        s += QStringLiteral(" font-size: %1pt;").arg(c.punti);
        s += c.grassetto ? QStringLiteral(" font-weight: bold;") : QString();
        s += c.corsivo ? QStringLiteral(" font-style: italic;") : QString();
    }
    if (c.colore) {
        s += QStringLiteral(" color: %1;").arg(colore(*c.colore));
    }
    return s;
}

// The drop-down's arrow inside the right of its box, and its list just below the box, in
// the box's font and above every control.
constexpr int larghezzaFreccia = 24;

QString stileTendina(const Controllo& c, const Riquadro& r, int sopraTutti) {
    const QString id = nomeControllo(c.nome, c.elemento);
    const int freccia = larghezzaFreccia * static_cast<int>(twipsPerPixel);
    return QStringLiteral("#area > #%1 { padding-right: %2; }\n").arg(id, px(freccia)) +
           QStringLiteral("#%1_freccia { %2 z-index: %3; }\n")
               .arg(id, geometria(Riquadro{r.sinistra + r.larghezza - freccia, r.alto, freccia,
                                           r.altezza}))
               .arg(sopraTutti) +
           QStringLiteral("#%1_voci { left: %2; top: %3; width: %4; z-index: %5;%6 }\n")
               .arg(id, px(r.sinistra), px(r.alto + r.altezza), px(r.larghezza))
               .arg(sopraTutti)
               .arg(fontEColore(c));
}

QString stile(const Controllo& c, int livello, int sopraTutti) {
    QString s = QStringLiteral("#%1 { %2 z-index: %3;")
                    .arg(nomeControllo(c.nome, c.elemento), geometria(c.posto))
                    .arg(livello);
    s += fontEColore(c);
    switch (c.sfondo) {
    case Sfondo::trasparente:
        break;
    case Sfondo::coloreDiSistema:
        s += QStringLiteral(" background-color: Canvas;");
        break;
    case Sfondo::proprio:
        s += QStringLiteral(" background-color: %1;").arg(colore(c.coloreSfondo));
        break;
    }
    s += QStringLiteral(" }\n");
    if (c.tipo == Tipo::tendina) {
        s += stileTendina(c, std::get<Riquadro>(c.posto), sopraTutti);
    }
    return s;
}

QString fogliDiStile() {
    const DescrizioneForm& form = descrizioneForm1();
    const auto& controlli = controlliForm1();
    QString css =
        QStringLiteral("/* Written by gridolo_pianta from the window's control table. */\n");
    css += QStringLiteral("#area { width: %1; height: %2; background-color: %3; "
                          "font-family: \"%4\", \"%5\", sans-serif; }\n")
               .arg(px(form.larghezza), px(form.altezza), colore(form.sfondo),
                    QString::fromLatin1(form.carattere), QString::fromLatin1(form.sostituto));
    const int sopraTutti = static_cast<int>(controlli.size()) + 1;
    int livello = sopraTutti - 1;
    for (const Controllo& c : controlli) {
        css += stile(c, livello--, sopraTutti);
    }
    // On paper the worksheet region at its true size, without the controls that stay off,
    // as the window prints it.
    const Riquadro regione = regioneFoglio();
    QStringList fuori;
    for (const char* nome : fuoriDalFoglio()) {
        fuori << QStringLiteral("#%1").arg(QString::fromLatin1(nome));
    }
    css += QStringLiteral("@media print {\n  %1 { visibility: hidden; }\n"
                          "  #foglio { width: %2; height: %3; }\n"
                          "  #area { left: %4; top: %5; }\n}\n")
               .arg(fuori.join(QStringLiteral(", ")), px(regione.larghezza), px(regione.altezza),
                    px(-regione.sinistra), px(-regione.alto));
    return css;
}

// Each row and column as a sentence; the page puts the cells' values, or "nascosto", in
// place of the {id} of each cell.
QString equazioniHtml() {
    const auto segnaposto = [](const Cella& c) -> std::optional<QString> {
        return u'{' + nomeControllo(c.nome, c.elemento) + u'}';
    };
    const auto scritto = [](const Cella& c) -> std::optional<QString> {
        return QString::fromUtf8(controlloDellaTabella(c.nome, c.elemento).testo);
    };
    QString h = QStringLiteral("      <ul id=\"equazioni\" class=\"solo-lettura\" "
                               "data-nascosto=\"%1\">\n")
                    .arg(html(parolaNascosto()));
    for (const Equazione& e : equazioni()) {
        h += QStringLiteral("        <li data-modello=\"%1\">%2</li>\n")
                 .arg(html(testoEquazione(e, segnaposto)), html(testoEquazione(e, scritto)));
    }
    return h + QStringLiteral("      </ul>\n");
}

QString controlliHtml() {
    QString h;
    // The board first, as a child reads it, then its rows and columns whole.
    for (const Cella& c : ordineDiLettura()) {
        h += QStringLiteral("      ") + elemento(controlloDellaTabella(c.nome, c.elemento)) + u'\n';
    }
    h += equazioniHtml();
    // The others created from the bottom of the drawing order up, as the window creates
    // them: that is also the window's focus order.
    for (const Controllo& c : controlliForm1() | std::views::reverse) {
        if (!cella(c)) {
            h += QStringLiteral("      ") + elemento(c) + u'\n';
        }
    }
    return h;
}

// The ids of an array's elements, in their order.
QString elementi(const char* nome, int quanti) {
    QStringList ids;
    for (int k = 0; k < quanti; ++k) {
        ids << nomeControllo(nome, k);
    }
    return ids.join(u' ');
}

// Each control's part in the game, by the ids the page's script finds it by.
void ruoli(Segnaposti& valori) {
    const auto nome = [](const char* n) { return QString::fromLatin1(n); };
    valori.insert({
        {QStringLiteral("CELLE_NUMERO"), elementi(ruolo::cellaNumero, celleNumero)},
        {QStringLiteral("CELLE_SEGNO"), elementi(ruolo::cellaSegno, celleSegno)},
        {QStringLiteral("COPERTURA_NUMERO"), nome(ruolo::coperturaNumero)},
        {QStringLiteral("COPERTURA_SEGNO"), nome(ruolo::coperturaSegno)},
        {QStringLiteral("CASELLA_NUMERO"), nome(ruolo::casellaNumero)},
        {QStringLiteral("CASELLA_SEGNO"), nome(ruolo::casellaSegno)},
        {QStringLiteral("NUOVO"), nome(ruolo::nuovo)},
        {QStringLiteral("INVIO"), nome(ruolo::invio)},
        {QStringLiteral("ESITO"), nome(ruolo::esito)},
        {QStringLiteral("PUNTEGGIO"), nome(ruolo::punteggio)},
        {QStringLiteral("DIDASCALIA_PUNTEGGIO"), nome(ruolo::didascaliaPunteggio)},
        {QStringLiteral("LEGENDE"), nome(ruolo::legendaNumero) + u' ' + nome(ruolo::legendaSegno)},
    });
}

QString manifesto() {
    const DescrizioneForm& form = descrizioneForm1();
    return QStringLiteral(
               "{\n  \"name\": \"%1\",\n  \"short_name\": \"Gridolo\",\n  \"lang\": \"it\",\n"
               "  \"start_url\": \".\",\n  \"scope\": \".\",\n  \"display\": \"standalone\",\n"
               "  \"background_color\": \"%2\",\n  \"theme_color\": \"%2\",\n  \"icons\": [\n"
               "    {\"src\": \"icona.svg\", \"sizes\": \"any\", \"type\": \"image/svg+xml\"},\n"
               "    {\"src\": \"icona-192.png\", \"sizes\": \"192x192\", \"type\": "
               "\"image/png\"},\n"
               "    {\"src\": \"icona-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"}\n"
               "  ]\n}\n")
        .arg(QString::fromUtf8(form.titolo), colore(form.sfondo));
}

// A menu's entry with its access key underlined.
QString conTasto(const char* testo) {
    const QString voce = QString::fromUtf8(testo);
    const auto tasto = voce.indexOf(u'&');
    return html(voce.left(tasto)) + QStringLiteral("<u>") + html(voce.mid(tasto + 1, 1)) +
           QStringLiteral("</u>") + html(voce.mid(tasto + 2));
}

// The level menu's entries, the level played when none is asked for checked.
QString vociLivello() {
    QString h;
    for (const Livello& l : livelli()) {
        h +=
            QStringLiteral("<button type=\"button\" role=\"menuitemradio\" id=\"mnulivello_%1\" "
                           "data-chiave=\"%1\" aria-checked=\"%2\" tabindex=\"-1\">%3</button>")
                .arg(QString::fromLatin1(l.chiave),
                     &l == &livelloPredefinito() ? QStringLiteral("true") : QStringLiteral("false"),
                     html(QString::fromUtf8(l.voce)));
    }
    return h;
}

Segnaposti segnaposti() {
    QStringList fuori;
    for (const char* nome : fuoriDalFoglio()) {
        fuori << QString::fromLatin1(nome);
    }
    Segnaposti valori{
        // Alone on its line in the template, whose line end closes the last control's.
        {QStringLiteral("CONTROLLI"), controlliHtml().chopped(1)},
        {QStringLiteral("TESTA"), testaComune()},
        {QStringLiteral("TITOLO"), html(QString::fromUtf8(descrizioneForm1().titolo))},
        {QStringLiteral("DESCRIZIONE"), html(QString::fromUtf8(parole::descrizione))},
        {QStringLiteral("VOCE_MENU"), conTasto(descrizioneForm1().voceMenu)},
        {QStringLiteral("VOCE_LIVELLO"), conTasto(voci::menuLivello)},
        {QStringLiteral("VOCI_LIVELLO"), vociLivello()},
        {QStringLiteral("LIVELLO"), html(QString::fromUtf8(parole::livello))},
        {QStringLiteral("LIVELLO_SCONOSCIUTO"),
         html(QString::fromUtf8(parole::livelloSconosciuto))
             .arg(QStringLiteral("%1"), html(QString::fromUtf8(livelloPredefinito().voce)))},
        {QStringLiteral("VOCE_SCHERMO_INTERO"), html(QString::fromUtf8(voci::schermoIntero))},
        {QStringLiteral("VOCE_SUONI"), html(QString::fromUtf8(voci::suoni))},
        {QStringLiteral("MENO_MOSTRATO"), QString(QChar(menoMostrato))},
        // What the page announces, the window's own words with places for the page to fill.
        {QStringLiteral("ANNUNCIO_NUOVO"), html(annuncioNuovoSchema())},
        {QStringLiteral("ANNUNCIO_ESITO"),
         html(annuncioEsito(QStringLiteral("{esito}"), QStringLiteral("{punteggio}")))},
        {QStringLiteral("FUORI_DAL_FOGLIO"), fuori.join(u' ')},
        {QStringLiteral("TITOLO_AVVISI"), html(QString::fromUtf8(parole::titoloAvvisi))},
        {QStringLiteral("NUMERO_NON_VALIDO"), html(QString::fromUtf8(parole::numeroNonValido))},
        {QStringLiteral("COME_COMINCIARE"), html(QString::fromUtf8(parole::comeCominciare))},
        {QStringLiteral("SEGNO_DA_SCRIVERE"), html(QString::fromUtf8(parole::segnoDaScrivere))},
    };
    ruoli(valori);
    return valori;
}

} // namespace
} // namespace gridolo

int main(int argc, char** argv) {
    using namespace gridolo;
    return scriviPagina(argc, argv, QStringLiteral("index.html"), segnaposti(),
                        {{QStringLiteral("controlli.css"), fogliDiStile()},
                         {QStringLiteral("manifest.webmanifest"), manifesto()}});
}
