// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QRgb>
#include <QString>
#include <Qt>
#include <optional>
#include <variant>
#include <vector>

namespace gridolo {

// Places and sizes in twips from the client area's top-left.
inline constexpr double twipsPerPixel = 15;
inline constexpr double twipsPerPollice = 1440;

struct Riquadro {
    int sinistra, alto, larghezza, altezza;
};

// A straight line from (x1, y1) to (x2, y2) in twips, spessore pixels wide.
struct Segmento {
    int x1, y1, x2, y2, spessore;
};

using Posto = std::variant<Riquadro, Segmento>;

// A line is drawn as a strip filled with its background.
enum class Tipo { pulsanteImmagine, tendina, casellaTesto, etichetta, linea, immagine };

enum class Sfondo {
    trasparente,     // the window shows through
    coloreDiSistema, // opaque, in the platform's window (content) colour
    proprio,         // opaque, in coloreSfondo
};

// One control of the window as it is when the window is created.
struct Controllo {
    const char* nome;
    int elemento = -1; // element number within a control array; -1 for a single control
    Tipo tipo;
    Posto posto;
    const char* testo = "";
    std::vector<const char*> voci = {}; // list entries of a drop-down
    std::optional<QRgb> colore = {};    // text colour; none for the platform's
    Sfondo sfondo = Sfondo::trasparente;
    QRgb coloreSfondo = 0;
    double punti = 0; // font size; 0 for controls without text
    bool grassetto = false;
    bool corsivo = false;
    Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignTop;
    bool siAdatta = false;          // the control fits its size to its text
    const char* immagine = nullptr; // resource of a picture
};

struct DescrizioneForm {
    const char* titolo;
    QRgb sfondo;
    int larghezza, altezza; // design client area, twips
    const char* voceMenu;
    const char* icona;
    const char* carattere; // the family every control's font asks for
    const char* sostituto; // what that family falls back to where it is missing
};

const DescrizioneForm& descrizioneForm1();

// Form1's controls from the top of the drawing order down: an earlier one paints over a
// later one where they overlap.
const std::vector<Controllo>& controlliForm1();

// The objectName of a control, "Label1_4" for element 4 of the array Label1: the page's
// element ids too.
QString nomeControllo(const char* nome, int elemento = -1);

// Where a control lies on screen, in logical pixels, the whole design scaled by `scala`.
QRect inPixel(const Posto& posto, double scala = 1);

// Where a control lies in twips, a line with the reach of its pen.
QRectF inTwips(const Posto& posto);

// The game's font at a size in points. Asks for the table's family and makes sure it
// falls back to the table's substitute.
QFont carattereDelGioco(double punti, bool grassetto = false, bool corsivo = false);

// The font of a control's text, at the design's size times `scala`.
QFont carattere(const Controllo& c, double scala = 1);

// The controls that the printed page leaves out, in the order printing hides them.
const std::vector<const char*>& fuoriDalFoglio();

// The part of the client area that the printed page shows, in twips: from the corner to
// the far edges of every other control at its design place.
Riquadro regioneFoglio();

} // namespace gridolo
