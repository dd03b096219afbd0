// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/Lavoratore.h"
#include "sound/Riproduttore.h"

#include <memory>

namespace gridolo {

// Plays the cues through libcanberra on the PulseAudio server, one stream at a time, so a
// new cue cuts off the old one. The library, loaded on the first cue, and the connection
// to the server are made then, not at start-up. A server that is not there is looked for
// again at the next cue; one that restarts, the library reconnects to by itself.
//
// Everything that waits, on the server or on the disk (the file check), happens on a worker
// thread of its own, which alone uses the library. A cue asked for while that thread still
// waits on the server replaces any other not yet started: a server that comes back plays
// at most the cue it was stuck on, cut off at once by the latest.
class RiproduttoreCanberra final : public Riproduttore {
public:
    RiproduttoreCanberra();
    ~RiproduttoreCanberra() override;
    RiproduttoreCanberra(const RiproduttoreCanberra&) = delete;
    RiproduttoreCanberra& operator=(const RiproduttoreCanberra&) = delete;

    void riproduci(const std::filesystem::path& wav) override;
    void riproduciAvviso() override;

    // For the end of the program: drops the cue not yet started and waits, at most until
    // `scadenza`, for the one being set up. False when the worker is stuck on the server.
    bool fermaEntro(Lavoratore::Orologio::time_point scadenza);

private:
    class Contesto;
    void affida(Lavoratore::Compito compito);

    std::shared_ptr<Contesto> contesto_; // shared with the tasks, so a stuck one keeps it
    Lavoratore lavoratore_;
    bool dettoCheNonRisponde_ = false;
};

} // namespace gridolo
