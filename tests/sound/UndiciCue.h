// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/Modulo1.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace gridolo::test {

// Every cue the game plays, with the call that plays it and its file.
struct Cue {
    // Used as a test name suffix, so it must be unique and made of letters, digits or underscores.
    std::string nome;
    // Takes the module as an argument, so each test can pass one with its own player and
    // directory.
    std::function<void(Modulo1&)> suona;
    // Has no leading slash: tests append it to a prefix that ends with one.
    std::string file; // under the program directory
};

// GoogleTest finds this through the namespace of Cue, so the two must stay together.
inline void PrintTo(const Cue& cue, std::ostream* out) {
    *out << cue.nome;
}

// The order counts within a test that plays the whole list and compares the i-th request with the
// i-th file. A new cue added here reaches every test that runs over the list.
inline const std::vector<Cue> undiciCue = {
    {"legno", [](Modulo1& m) { m.suonaLegno(); }, "files/sounds/legno.wav"},
    {"bene1", [](Modulo1& m) { m.suonaBene(1); }, "files/sounds/bene/bene1.wav"},
    {"bene2", [](Modulo1& m) { m.suonaBene(2); }, "files/sounds/bene/bene2.wav"},
    {"bene3", [](Modulo1& m) { m.suonaBene(3); }, "files/sounds/bene/bene3.wav"},
    {"bene4", [](Modulo1& m) { m.suonaBene(4); }, "files/sounds/bene/bene4.wav"},
    {"bene5", [](Modulo1& m) { m.suonaBene(5); }, "files/sounds/bene/bene5.wav"},
    {"sbaglio1", [](Modulo1& m) { m.suonaSbaglio(1); }, "files/sounds/male/sbaglio1.wav"},
    {"sbaglio2", [](Modulo1& m) { m.suonaSbaglio(2); }, "files/sounds/male/sbaglio2.wav"},
    {"sbaglio3", [](Modulo1& m) { m.suonaSbaglio(3); }, "files/sounds/male/sbaglio3.wav"},
    {"sbaglio4", [](Modulo1& m) { m.suonaSbaglio(4); }, "files/sounds/male/sbaglio4.wav"},
    {"sbaglio5", [](Modulo1& m) { m.suonaSbaglio(5); }, "files/sounds/male/sbaglio5.wav"},
};

} // namespace gridolo::test
