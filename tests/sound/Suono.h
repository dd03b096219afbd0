// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace gridolo::test {

// Mono 16-bit samples, from a file or from the sink's monitor.
struct Suono {
    int frequenza = 0;
    std::vector<std::int16_t> campioni;
};

// The stretch between the first and the last sample a listener would hear, in seconds.
struct Tratto {
    double inizio;
    double fine;
    double durata() const { return fine - inizio; }
};

// About -40 dBFS: well above the dither of an idle sink, well below any cue.
inline constexpr int sogliaUdibile = 330;

std::optional<Tratto> trattoUdibile(const Suono& suono);
// Index of the first audible sample at or after `da`, if any.
std::optional<std::size_t> primoUdibile(const Suono& suono, std::size_t da = 0);
// Seconds of silence after the last audible sample; none while nothing was audible.
std::optional<double> silenzioFinale(const Suono& suono);

// Reads a mono 16-bit PCM WAV, also from a Qt resource; no samples if it is not one.
Suono leggiWav(const QString& file);
// Writes a mono 16-bit PCM WAV; false if the file cannot be written.
bool scriviWav(const QString& file, const Suono& suono);
// A steady, clearly audible sine.
Suono tono(double secondi, double hz, int frequenza = 22050);

} // namespace gridolo::test
