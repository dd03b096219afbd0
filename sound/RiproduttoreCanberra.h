// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/Riproduttore.h"

#include <cstdint>
#include <string>

struct ca_context;

namespace gridolo {

// Plays the cues through libcanberra on the PulseAudio server, one stream at a time, so a
// new cue cuts off the old one. The library, loaded on the first cue, and the connection
// to the server are made then, not at start-up. A server that is not there is looked for
// again at the next cue; one that restarts, the library reconnects to by itself.
class RiproduttoreCanberra final : public Riproduttore {
public:
    RiproduttoreCanberra() = default;
    ~RiproduttoreCanberra() override;
    RiproduttoreCanberra(const RiproduttoreCanberra&) = delete;
    RiproduttoreCanberra& operator=(const RiproduttoreCanberra&) = delete;

    void riproduci(const std::filesystem::path& wav) override;
    void riproduciAvviso() override;

private:
    // False when the file could not be played.
    bool suona(const std::string& file);
    ca_context* contesto();
    void chiudi();

    ca_context* contesto_ = nullptr;
};

} // namespace gridolo
