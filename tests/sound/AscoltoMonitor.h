// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/sound/Suono.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <cstdint>
#include <vector>

namespace gridolo::test {

// Records what reaches a PulseAudio sink, through parec on its monitor, as mono 16-bit.
class AscoltoMonitor {
public:
    static constexpr int frequenza = 44100;

    // A short latency makes parec hand data over in small, timely pieces; a long one
    // records without gaps.
    AscoltoMonitor(QString sink, int latenzaMs);
    ~AscoltoMonitor();

    // Starts parec and returns once the first samples arrived; false if they do not.
    bool avvia();
    // Stops parec and keeps what it still had.
    Suono ferma();
    // Records until the sink has been silent again, after something audible, for longer
    // than any pause inside a cue, however late a busy machine started the sound; false if
    // nothing was heard within `limiteMs`.
    bool attendiLaFineDelSuono(int limiteMs = 15000);

    // Samples so far, and when the piece holding sample i arrived (ns on orologio()).
    const Suono& suono() const { return suono_; }
    std::int64_t arrivo(std::size_t campione) const;
    const QElapsedTimer& orologio() const { return orologio_; }

private:
    void leggi();

    QString sink_;
    int latenzaMs_;
    QProcess parec_;
    QElapsedTimer orologio_;
    QByteArray resto_;
    Suono suono_{frequenza, {}};
    // (samples received so far, arrival time) after each piece.
    std::vector<std::pair<std::size_t, std::int64_t>> arrivi_;
};

} // namespace gridolo::test
