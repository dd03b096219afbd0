// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/Modulo1.h"

#include <string>
#include <utility>

namespace gridolo {

namespace {

std::filesystem::path cartellaSuoni(const std::filesystem::path& cartella) {
    return cartella / "files" / "sounds";
}

// The variant enters the name as one bare digit; anything else has no file.
std::optional<std::filesystem::path> variante(const std::filesystem::path& cartella,
                                              const char* nome, int v) {
    if (v < 1 || v > 5) {
        return std::nullopt;
    }
    // The range check above keeps this to a single digit: "bene" with 3 gives "bene3.wav".
    return cartella / (nome + std::string(1, static_cast<char>('0' + v)) + ".wav");
}

} // namespace

// The playback layer is kept by reference, so it must outlive this object.
Modulo1::Modulo1(Riproduttore& riproduttore, std::filesystem::path cartellaProgramma)
    : riproduttore_(riproduttore), cartella_(std::move(cartellaProgramma)) {}

std::filesystem::path Modulo1::percorsoLegno(const std::filesystem::path& cartella) {
    return cartellaSuoni(cartella) / "legno.wav";
}

std::optional<std::filesystem::path> Modulo1::percorsoBene(const std::filesystem::path& cartella,
                                                           int v) {
    return variante(cartellaSuoni(cartella) / "bene", "bene", v);
}

std::optional<std::filesystem::path> Modulo1::percorsoSbaglio(const std::filesystem::path& cartella,
                                                              int v) {
    // The folder and the file name differ here: variant 2 is male/sbaglio2.wav.
    return variante(cartellaSuoni(cartella) / "male", "sbaglio", v);
}

void Modulo1::suonaLegno() {
    // This path is always present, so the missing-path alert in suona() never comes from this cue.
    suona(percorsoLegno(cartella_));
}
void Modulo1::suonaBene(int v) {
    suona(percorsoBene(cartella_, v));
}
void Modulo1::suonaSbaglio(int v) {
    suona(percorsoSbaglio(cartella_, v));
}

void Modulo1::suona(const std::optional<std::filesystem::path>& wav) {
    // Checked before the path, so when the cues are off even a variant out of range stays silent.
    if (!acceso_) {
        return;
    }
    if (wav) {
        // Whether the file exists is not checked here; a path that cannot be played is left to the
        // playback layer, which turns to the alert itself.
        riproduttore_.riproduci(*wav);
    } else {
        riproduttore_.riproduciAvviso();
    }
}

} // namespace gridolo
