// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Celle.h"
#include "engine/Livello.h"
#include "engine/Schema.h"
#include "engine/Turno.h"
#include "print/Stampante.h"
#include "sound/Modulo1.h"

#include <QMainWindow>
#include <array>
#include <optional>

class QComboBox;
class QLineEdit;

namespace gridolo {

class Etichetta;
class PulsanteImmagine;
class VistaScalabile;

// The game's one window: the board, the answer boxes, the score and the legend.
class Form1 final : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up, so the first board is in place before the window is shown.
    Form1(FonteCasuale& fonte, Modulo1& suoni, Stampante& stampante,
          const Livello& livello = livelloPredefinito(), QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* evento) override;

private:
    QWidget& area() const;
    void creaMenuLivello();
    void creaMenuOpzioni();
    void scegliLivello(const Livello& livello);
    void mostraLivello();
    void riponiCoperture();
    void collegaControlli();
    void Form1_Load();
    void nuovo_Click();
    void nuovoTurno();
    void INVIO_Click();
    void invioDaTastiera();
    void mnusttampa_Click();
    void mostraSchema();
    void avvisa(const QString& testo);

    FonteCasuale& fonte_;  // every draw: boards, hidden cells, cue variants
    Modulo1& suoni_;       // the three cues
    Stampante& stampante_; // the default printer, answering later through esito

    const Livello* livello_;          // the class the boards are for
    Schema schema_;                   // the board on view
    Numero punteggio = 0;             // the score, held at its 16-bit ends
    std::optional<Nascosti> coperte_; // the cells under the covers; none: beside the legend

    VistaScalabile* vista_ = nullptr; // holds the client area, scaled

    PulsanteImmagine* nuovo = nullptr;            // the wooden board: a new turn
    PulsanteImmagine* INVIO = nullptr;            // sends the answer; disabled until the first turn
    QComboBox* Combo1 = nullptr;                  // the sign typed or picked
    QLineEdit* Text1 = nullptr;                   // the number typed
    Etichetta* Label10 = nullptr;                 // legend "Nasconde operazione"
    Etichetta* Label9 = nullptr;                  // legend "Nasconde numero"
    Etichetta* Label8 = nullptr;                  // "Punteggio ="
    Etichetta* Label7 = nullptr;                  // the score's value
    Etichetta* Label6 = nullptr;                  // "Bravo!" or "Riprova!"
    std::array<Etichetta*, celleSegno> Label2{};  // sign cells: 0-2 the rows', 3-5 the columns'
    std::array<Etichetta*, celleNumero> Label1{}; // number cells, row by row
    QAction* mnusttampa = nullptr;                // "&Stampa il form": prints the worksheet
    QAction* mnuSchermoIntero = nullptr;          // checked while the window fills the screen
    QAction* mnuSuoni = nullptr;                  // checked while the cues play
};

} // namespace gridolo
