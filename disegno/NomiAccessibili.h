// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace gridolo {

// The name of a control that shows no text of its own; empty for the others.
QString nomeFisso(const char* controllo);

// The controls that show no text of their own, with their Italian names for screen readers.
struct NomeAccessibile {
    const char* controllo;
    const char* nome;
};
const std::vector<NomeAccessibile>& nomiFissi();

// A board cell's name: its place, then its value, or "nascosto" when there is none to tell.
QString nomeCella(const char* nome, int elemento, const std::optional<QString>& valore);

// The score's name, its figure with the word before it: "Punteggio 3".
QString nomePunteggio(const QString& punteggio);

// Told once an answer is judged, the feedback and the score together: "Bravo! Punteggio 3".
// The page fills in a model of it written with placeholders.
QString annuncioEsito(const QString& feedback, const QString& punteggio);

// Told when a new board is on view.
QString annuncioNuovoSchema();

// A caption and the box it names.
struct Didascalia {
    const char* didascalia;
    const char* casella;
};
const std::vector<Didascalia>& didascalie();

} // namespace gridolo
