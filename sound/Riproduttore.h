// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace gridolo {

// The playback layer under the cues: fire-and-forget, one cue at a time.
class Riproduttore {
public:
    virtual ~Riproduttore() = default;
    // Starts the WAV at `wav`, cutting off any cue still playing. A file that cannot be
    // played gives the default alert instead. Returns at once.
    virtual void riproduci(const std::filesystem::path& wav) = 0;
    // Starts the default alert, cutting off any cue still playing. Returns at once.
    virtual void riproduciAvviso() = 0;
};

} // namespace gridolo
