// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/Riproduttore.h"

#include <filesystem>
#include <optional>

namespace gridolo {

// The game's three cues, found afresh at every call under the program directory.
class Modulo1 {
public:
    Modulo1(Riproduttore& riproduttore, std::filesystem::path cartellaProgramma);

    void suonaLegno();
    void suonaBene(int variante);
    void suonaSbaglio(int variante);

    // Off, no cue plays and the playback layer is not asked for anything; on at first.
    void accendi(bool acceso) { acceso_ = acceso; }
    bool acceso() const { return acceso_; }

    // The file of each cue; no path for a variant outside 1..5.
    static std::filesystem::path percorsoLegno(const std::filesystem::path& cartella);
    static std::optional<std::filesystem::path> percorsoBene(const std::filesystem::path& cartella,
                                                             int variante);
    static std::optional<std::filesystem::path>
    percorsoSbaglio(const std::filesystem::path& cartella, int variante);

private:
    void suona(const std::optional<std::filesystem::path>& wav);

    Riproduttore& riproduttore_;
    std::filesystem::path cartella_;
    bool acceso_ = true;
};

} // namespace gridolo
