// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later


// Resident memory of the playback layer over many cues on a real sound server: the game's
// cues in turn, each given a moment to sound before the next cuts it off. Like the window's
// memory probe it never returns to the event loop between cues, so objects Qt deletes
// later pile up as they would there.
// usage: bench_memoria_suono [CUES, default 4000] [MS BETWEEN CUES, default 1]
#include "sound/CartellaProgramma.h"
#include "sound/Modulo1.h"
#include "sound/RiproduttoreCanberra.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// The process's resident memory, in KiB.
long residenteKiB() {
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (QByteArray riga = stato.readLine(); !riga.isEmpty(); riga = stato.readLine()) {
        if (riga.startsWith("VmRSS:")) {
            return riga.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

// Memory settles over the first cues; growth is counted from here.
constexpr int cueDiRiscaldamento = 200;
constexpr int rapporti = 4;

void suonaCue(gridolo::Modulo1& modulo, int i) {
    const int cue = i % 11;
    if (cue == 0) {
        modulo.suonaLegno();
    } else if (cue <= 5) {
        modulo.suonaBene(cue);
    } else {
        modulo.suonaSbaglio(cue - 5);
    }
}

void misura(int cue, int pausaMs) {
    gridolo::RiproduttoreCanberra riproduttore;
    gridolo::Modulo1 modulo(riproduttore, gridolo::cartellaProgramma());
    const auto suona = [&](int i) {
        suonaCue(modulo, i);
        QElapsedTimer pausa;
        pausa.start();
        do {
            QCoreApplication::processEvents();
        } while (pausa.elapsed() < pausaMs);
    };
    for (int i = 0; i < cueDiRiscaldamento; ++i) {
        suona(i);
    }
    const long prima = residenteKiB();
    const int passo = cue / rapporti > 0 ? cue / rapporti : 1;
    for (int i = 1; i <= cue; ++i) {
        suona(i);
        if (i % passo == 0) {
            std::printf("after %6d cues: resident %ld KiB\n", i, residenteKiB());
            std::fflush(stdout);
        }
    }
    const long dopo = residenteKiB();
    std::printf(
        "cues %d, %d ms apart: resident %ld -> %ld KiB, growth %+ld KiB (%+.1f B per cue)\n", cue,
        pausaMs, prima, dopo, dopo - prima, static_cast<double>(dopo - prima) * 1024 / cue);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int cue = argc > 1 ? std::atoi(argv[1]) : 4000;
    const int pausaMs = argc > 2 ? std::atoi(argv[2]) : 1;
    QTimer::singleShot(0, [&] {
        misura(cue, pausaMs);
        QCoreApplication::quit();
    });
    return app.exec();
}
