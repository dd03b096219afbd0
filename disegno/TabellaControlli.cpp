// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "disegno/TabellaControlli.h"

#include "disegno/Ruoli.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace gridolo {

namespace {

// Holds the game window's design as constant tables in twips and turns its places into pixel or
// twip rectangles and its text attributes into fonts. The tables are built on first use, then
// shared by reference for the rest of the program. A place is either a box or a line, and both
// converters visit it to tell which. Fonts take their family from the form's description, and the
// printed region is worked out from the control table less the names kept off the sheet.
int pixel(double twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

// Centred both ways: set at the top, the tall glyphs of the feedback would slip under the
// opaque legend caption that overlaps it.
constexpr Qt::Alignment centrato = Qt::AlignCenter;
constexpr Qt::Alignment aDestra = Qt::AlignRight | Qt::AlignTop;

// Only the element number and the corner differ between sign cells. The box is 17 by 29 pixels at
// scale 1, and "+" is just the text at creation.
Controllo cellaOperatore(int elemento, int sinistra, int alto) {
    return {.nome = ruolo::cellaSegno,
            .elemento = elemento,
            .tipo = Tipo::etichetta,
            .posto = Riquadro{sinistra, alto, 255, 435},
            .testo = "+",
            .colore = 0xC00000,
            .punti = 18,
            .grassetto = true,
            .allineamento = centrato,
            .siAdatta = true};
}

// Number cells are opaque white, unlike the sign cells. The default width of 495 twips is 33
// pixels; a wider cell passes its own, as element 4 does with 615, or 41 pixels.
Controllo cellaNumero(int elemento, int sinistra, int alto, int larghezza = 495) {
    return {.nome = ruolo::cellaNumero,
            .elemento = elemento,
            .tipo = Tipo::etichetta,
            .posto = Riquadro{sinistra, alto, larghezza, 375},
            .testo = "12",
            .sfondo = Sfondo::proprio,
            .coloreSfondo = 0xFFFFFF,
            .punti = 13.5,
            .allineamento = aDestra};
}

} // namespace

const DescrizioneForm& descrizioneForm1() {
    // The design area of 11880 by 7980 twips comes to 792 by 532 pixels at scale 1.
    static const DescrizioneForm form{.titolo = "Gridolo facile",
                                      .sfondo = 0xFFFFFF,
                                      .larghezza = 11880,
                                      .altezza = 7980,
                                      .voceMenu = "&Stampa il form",
                                      .icona = ":/immagini/icona.svg",
                                      .carattere = "MS Sans Serif",
                                      .sostituto = "Liberation Sans"};
    return form;
}

const std::vector<Controllo>& controlliForm1() {
    // Designated initialisers must keep the order in which Controllo declares its fields, or the
    // table does not compile. A field left out takes its default there: element -1, transparent
    // background, no text colour. Moving an entry changes what paints over what.
    static const std::vector<Controllo> controlli{
        {.nome = ruolo::nuovo,
         .tipo = Tipo::pulsanteImmagine,
         .posto = Riquadro{6720, 2880, 4095, 2295},
         .sfondo = Sfondo::coloreDiSistema,
         .immagine = ":/immagini/nuovo.svg"},
        {.nome = ruolo::invio,
         .tipo = Tipo::pulsanteImmagine,
         .posto = Riquadro{1320, 6000, 3135, 1815},
         .sfondo = Sfondo::coloreDiSistema,
         .immagine = ":/immagini/invio.svg"},
        {.nome = ruolo::casellaSegno,
         .tipo = Tipo::tendina,
         .posto = Riquadro{3480, 5040, 735, 480},
         .testo = "+",
         .voci = {"+", "-"},
         .colore = 0x0000C0,
         .punti = 13.5},
        {.nome = ruolo::casellaNumero,
         .tipo = Tipo::casellaTesto,
         .posto = Riquadro{960, 5040, 735, 495},
         .testo = "12",
         .colore = 0xC00000,
         .punti = 13.5,
         .allineamento = centrato},
        {.nome = ruolo::legendaSegno,
         .tipo = Tipo::etichetta,
         .posto = Riquadro{7200, 6960, 3855, 495},
         .testo = "Nasconde operazione",
         .colore = 0x0000C0,
         .punti = 18},
        {.nome = ruolo::legendaNumero,
         .tipo = Tipo::etichetta,
         .posto = Riquadro{7200, 6120, 3255, 495},
         .testo = "Nasconde numero",
         .colore = 0xC00000,
         .sfondo = Sfondo::coloreDiSistema,
         .punti = 18},
        {.nome = ruolo::didascaliaPunteggio,
         .tipo = Tipo::etichetta,
         .posto = Riquadro{8880, 600, 1815, 615},
         .testo = "Punteggio =",
         .punti = 13.5},
        {.nome = ruolo::punteggio,
         .tipo = Tipo::etichetta,
         .posto = Riquadro{10680, 600, 150, 360},
         .testo = "0",
         .colore = 0x0000FF,
         .punti = 13.5,
         .siAdatta = true},
        {.nome = ruolo::esito,
         .tipo = Tipo::etichetta,
         .posto = Riquadro{6000, 6480, 2655, 615},
         .punti = 18,
         .allineamento = centrato},
        {.nome = ruolo::lineaColonnaRisultati,
         .tipo = Tipo::linea,
         .posto = Segmento{3840, 840, 3840, 3720, 5},
         .sfondo = Sfondo::proprio,
         .coloreSfondo = 0x800000},
        {.nome = ruolo::lineaRisultati,
         .tipo = Tipo::linea,
         .posto = Segmento{240, 3000, 5040, 3000, 5},
         .sfondo = Sfondo::proprio,
         .coloreSfondo = 0x800000},
        {.nome = ruolo::coperturaSegno,
         .tipo = Tipo::immagine,
         .posto = Riquadro{6240, 6960, 615, 495},
         .immagine = ":/immagini/stoffa.svg"},
        {.nome = ruolo::coperturaNumero,
         .tipo = Tipo::immagine,
         .posto = Riquadro{6120, 6000, 735, 615},
         .immagine = ":/immagini/macchia.svg"},
        {.nome = "Label5",
         .tipo = Tipo::etichetta,
         .posto = Riquadro{2160, 4680, 735, 375},
         .testo = "AND",
         .colore = 0x008000,
         .punti = 13.5,
         .grassetto = true,
         .corsivo = true,
         .allineamento = centrato},
        {.nome = ruolo::didascaliaSegno,
         .tipo = Tipo::etichetta,
         .posto = Riquadro{3240, 4500, 1575, 375},
         .testo = "operazione",
         .colore = 0x000080,
         .punti = 13.5},
        {.nome = ruolo::didascaliaNumero,
         .tipo = Tipo::etichetta,
         .posto = Riquadro{840, 4560, 1215, 375},
         .testo = "numero",
         .colore = 0xC00000,
         .punti = 13.5},
        // The board: rows first, then columns for the operators.
        cellaOperatore(0, 1800, 840),
        cellaOperatore(1, 1800, 2280),
        cellaOperatore(2, 1800, 3360),
        cellaOperatore(3, 720, 1560),
        cellaOperatore(4, 3000, 1560),
        cellaOperatore(5, 4560, 1560),
        cellaNumero(0, 480, 840),
        cellaNumero(1, 2760, 840),
        cellaNumero(2, 4320, 840),
        cellaNumero(3, 480, 2280),
        cellaNumero(4, 2640, 2280, 615),
        cellaNumero(5, 4320, 2280),
        cellaNumero(6, 480, 3360),
        cellaNumero(7, 2760, 3360),
        cellaNumero(8, 4320, 3360),
    };
    return controlli;
}

// Element 0 is a real array element, so only a negative number gives the bare name: "Label2" with
// 0 becomes "Label2_0", with -1 it stays "Label2".
QString nomeControllo(const char* nome, int elemento) {
    const QString base = QString::fromLatin1(nome);
    return elemento < 0 ? base : base + u'_' + QString::number(elemento);
}

QRectF inTwips(const Posto& posto) {
    // One overload for each alternative of Posto: a new alternative without its own overload here
    // stops std::visit from compiling.
    struct Converti {
        QRectF operator()(const Riquadro& r) const {
            return QRectF(r.sinistra, r.alto, r.larghezza, r.altezza);
        }
        QRectF operator()(const Segmento& s) const {
            // The pen's width is in pixels while the ends are in twips, so it is converted first:
            // 5 pixels are 75 twips, half of which is 37.5.
            const double mezzo = s.spessore * twipsPerPixel / 2;
            // Normalising lets the ends come in either order before the rectangle grows. The line
            // from (240, 3000) to (5040, 3000) has no height of its own and becomes a strip from
            // (202.5, 2962.5), 4875 by 75.
            return QRectF(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2))
                .normalized()
                .adjusted(-mezzo, -mezzo, mezzo, mezzo);
        }
    };
    return std::visit(Converti{}, posto);
}

QFont carattereDelGioco(double punti, bool grassetto, bool corsivo) {
    const DescrizioneForm& form = descrizioneForm1();
    // A static initialiser runs once, on the first call, so the substitution is registered before
    // the first of these fonts is made and not again at later calls.
    static const bool sostituito = [&form] {
        QFont::insertSubstitution(QString::fromLatin1(form.carattere),
                                  QString::fromLatin1(form.sostituto));
        return true;
    }();
    Q_UNUSED(sostituito);
    QFont f(QString::fromLatin1(form.carattere));
    // Qt refuses a point size of 0 or less and leaves the font's size as it was, so callers need a
    // control whose punti is set.
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

QFont carattere(const Controllo& c, double scala) {
    return carattereDelGioco(c.punti * scala, c.grassetto, c.corsivo);
}

QRect inPixel(const Posto& posto, double scala) {
    struct Converti {
        double scala;
        // Scales before rounding, so the fraction is lost just once. Halves go away from zero: 495
        // twips at scale 1.5 are 49.5 pixels, hence 50. Corner and size are rounded separately.
        int px(int twips) const { return pixel(twips * scala); }
        QRect operator()(const Riquadro& r) const {
            return {px(r.sinistra), px(r.alto), px(r.larghezza), px(r.altezza)};
        }
        // The pen is centred on the line and reaches half its width past each end.
        QRect operator()(const Segmento& s) const {
            // Both steps drop the fraction: width 5 gives 2 at scale 1, and at scale 1.5 it gives
            // 7, then 3.
            const int mezzo = static_cast<int>(s.spessore * scala) / 2;
            // A QRect made from two points includes both, so a vertical line starts out one pixel
            // wide. Growing it by 2 on each side gives the full 5: x = 256 becomes 254 to 258.
            return QRect(QPoint(px(s.x1), px(s.y1)), QPoint(px(s.x2), px(s.y2)))
                .normalized()
                .adjusted(-mezzo, -mezzo, mezzo, mezzo);
        }
    };
    return std::visit(Converti{scala}, posto);
}

// regioneFoglio also reads this list, so adding or removing a name can change the size of the
// printed region.
const std::vector<const char*>& fuoriDalFoglio() {
    // The buttons, the score and the legend texts: the page is a sheet to work on.
    static const std::vector<const char*> nomi{ruolo::invio,         ruolo::nuovo,
                                               ruolo::punteggio,     ruolo::didascaliaPunteggio,
                                               ruolo::legendaNumero, ruolo::legendaSegno};
    return nomi;
}

Riquadro regioneFoglio() {
    const std::vector<const char*>& fuori = fuoriDalFoglio();
    // Starts as a null rectangle, which a union ignores, so the first printed control sets the
    // region by itself.
    QRectF regione;
    for (const Controllo& c : controlliForm1()) {
        // Compares the text of the names through string_view; comparing the bare pointers would
        // test addresses, which equal strings need not share.
        const bool stampato = std::none_of(fuori.begin(), fuori.end(), [&](const char* nome) {
            return std::string_view(nome) == c.nome;
        });
        if (stampato) {
            regione |= inTwips(c.posto);
        }
    }
    // Starts at the corner, not at the union's own left and top, so the design's margins stay.
    // Rounding up keeps a line's half twip inside. With this table the feedback label sets the
    // right edge, 6000 + 2655 = 8655, and the sign cover the bottom, 6960 + 495 = 7455.
    return {0, 0, static_cast<int>(std::ceil(regione.right())),
            static_cast<int>(std::ceil(regione.bottom()))};
}

} // namespace gridolo
