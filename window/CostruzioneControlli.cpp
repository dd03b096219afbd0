// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/CostruzioneControlli.h"

#include "disegno/TabellaControlli.h"
#include "window/Etichetta.h"
#include "window/Immagine.h"
#include "window/PulsanteImmagine.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <ranges>

namespace gridolo {

namespace {

// The area becomes the parent and so owns the new control. Each Tipo needs its case here, because
// creaControlli uses the result without testing it.
QWidget* crea(const Controllo& c, QWidget& area) {
    switch (c.tipo) {
    case Tipo::pulsanteImmagine:
        return new PulsanteImmagine(QString::fromLatin1(c.immagine), &area);
    case Tipo::immagine:
        return new Immagine(QString::fromLatin1(c.immagine), &area);
    case Tipo::tendina: {
        auto* tendina = new QComboBox(&area);
        tendina->setEditable(true);
        // Enter must not add what was typed: the list holds just its own entries.
        tendina->setInsertPolicy(QComboBox::NoInsert);
        for (const char* voce : c.voci) {
            tendina->addItem(QString::fromUtf8(voce));
        }
        // Must follow the items: adding the first one to an empty box selects it and writes its
        // text into the edit field.
        tendina->setEditText(QString::fromUtf8(c.testo));
        return tendina;
    }
    case Tipo::casellaTesto: {
        auto* casella = new QLineEdit(QString::fromUtf8(c.testo), &area);
        casella->setAlignment(c.allineamento);
        return casella;
    }
    case Tipo::etichetta: {
        auto* etichetta = new Etichetta(c.siAdatta, &area);
        etichetta->setAlignment(c.allineamento);
        return etichetta;
    }
    case Tipo::linea:
        // Has no drawing of its own: the line is seen through the background that colora fills in.
        return new QWidget(&area);
    }
    return nullptr;
}

void colora(QWidget& w, const Controllo& c) {
    QPalette tavolozza = w.palette();
    // Without a colour of its own, the control keeps the text colours of its current palette.
    if (c.colore) {
        // Labels write in WindowText, boxes in Text.
        for (QPalette::ColorRole ruolo : {QPalette::WindowText, QPalette::Text}) {
            tavolozza.setColor(ruolo, QColor(*c.colore));
        }
    }
    // Buttons fill with Button, everything else with Window: use whichever this one has.
    switch (c.sfondo) {
    case Sfondo::trasparente:
        break;
    case Sfondo::coloreDiSistema:
        // Read from the application's palette, since the control's own may already differ from it.
        tavolozza.setColor(w.backgroundRole(), QApplication::palette().color(QPalette::Base));
        break;
    case Sfondo::proprio:
        tavolozza.setColor(w.backgroundRole(), QColor(c.coloreSfondo));
        break;
    }
    w.setPalette(tavolozza);
    w.setAutoFillBackground(c.sfondo != Sfondo::trasparente);
}

} // namespace

void creaControlli(QWidget& area) {
    // Each new child is painted over the ones before it, so the bottom of the table
    // goes first.
    for (const Controllo& c : controlliForm1() | std::views::reverse) {
        QWidget* w = crea(c, area);
        // Needed before disponiControlli runs, which finds the controls again by this name.
        w->setObjectName(nomeControllo(c.nome, c.elemento));
        colora(*w, c);
        if (auto* etichetta = qobject_cast<Etichetta*>(w)) {
            etichetta->setText(QString::fromUtf8(c.testo));
        }
    }
    disponiControlli(area, 1);
}

void disponiControlli(QWidget& area, double scala) {
    area.resize(
        inPixel(Riquadro{0, 0, descrizioneForm1().larghezza, descrizioneForm1().altezza}, scala)
            .size());
    for (const Controllo& c : controlliForm1()) {
        QWidget& w = trovaControllo(area, c.nome, c.elemento);
        // Place, then font, then fit: adatta measures the text in the current font, and a later
        // setGeometry would undo the size it chose. A self-sizing caption thus keeps only the
        // position from the table.
        w.setGeometry(inPixel(c.posto, scala));
        // Zero points means the table sets no font, and the control keeps the one it has.
        if (c.punti > 0) {
            w.setFont(carattere(c, scala));
        }
        if (auto* etichetta = qobject_cast<Etichetta*>(&w)) {
            etichetta->adatta();
        } else if (auto* pulsante = qobject_cast<PulsanteImmagine*>(&w)) {
            pulsante->impostaScala(scala);
        }
    }
}

void preparaTesti(const QWidget& area) {
    for (const Controllo& c : controlliForm1()) {
        // Reads the first character, so testo must not be null here; empty texts are skipped.
        if (c.punti > 0 && *c.testo) {
            // The width is thrown away: measuring is what makes Qt load the font. It uses the font
            // the control has now, so this must come after disponiControlli, and a new scale
            // brings fonts not yet prepared.
            QFontMetricsF(trovaControllo(area, c.nome, c.elemento).font())
                .horizontalAdvance(QString::fromUtf8(c.testo));
        }
    }
}

} // namespace gridolo
