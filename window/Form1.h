// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Schema.h"
#include "print/Stampante.h"
#include "sound/Modulo1.h"

#include <QMainWindow>
#include <array>

class QComboBox;
class QLineEdit;

namespace gridolo {

class Etichetta;
class Immagine;
class PulsanteImmagine;

// The game's one window: the board, the answer boxes, the score and the legend.
class Form1 final : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up, so the first board is in place before the window is shown.
    Form1(FonteCasuale& fonte, Modulo1& suoni, Stampante& stampante, QWidget* parent = nullptr);

private:
    void collegaControlli();
    void Form1_Load();
    void nuovo_Click();
    void INVIO_Click();
    void mnusttampa_Click();
    void mostraSchema();
    void avvisa(const QString& testo);

    FonteCasuale& fonte_;
    Modulo1& suoni_;
    Stampante& stampante_;

    Schema schema_;
    Numero punteggio = 0;
    Numero numNascosto = 0;
    Numero opNascosto = 0;

    PulsanteImmagine* nuovo = nullptr;
    PulsanteImmagine* INVIO = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    Etichetta* Label10 = nullptr;
    Etichetta* Label9 = nullptr;
    Etichetta* Label8 = nullptr;
    Etichetta* Label7 = nullptr;
    Etichetta* Label6 = nullptr;
    Immagine* stoffa = nullptr;
    Immagine* macchia = nullptr;
    std::array<Etichetta*, 6> Label2{};
    std::array<Etichetta*, 9> Label1{};
    QAction* mnusttampa = nullptr;
};

} // namespace gridolo
