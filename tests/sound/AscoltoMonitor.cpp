// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sound/AscoltoMonitor.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <utility>

namespace gridolo::test {

// Runs parec as a child process and turns its raw output into samples stamped with arrival times.
// avvia() starts the clock and the child, then waits for the first data; after that leggi()
// appends each delivery to suono_ and arrivi_ whenever Qt reports output. attendiLaFineDelSuono()
// polls the tail of suono_, and ferma() interrupts the child and returns the recording. ferma()
// signals the child's pid, so parec must still be running when it is called.
AscoltoMonitor::AscoltoMonitor(QString sink, int latenzaMs)
    : sink_(std::move(sink)), latenzaMs_(latenzaMs) {
    QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { leggi(); });
}

AscoltoMonitor::~AscoltoMonitor() {
    if (parec_.state() != QProcess::NotRunning) {
        parec_.kill();
        parec_.waitForFinished();
    }
}

bool AscoltoMonitor::avvia() {
    orologio_.start();
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("--device=%1.monitor").arg(sink_),
                  QStringLiteral("--latency-msec=%1").arg(latenzaMs_), QStringLiteral("--raw"),
                  QStringLiteral("--rate=%1").arg(frequenza), QStringLiteral("--channels=1"),
                  QStringLiteral("--format=s16le")});
    if (!parec_.waitForStarted()) {
        return false;
    }
    QEventLoop attesa;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &attesa, &QEventLoop::quit);
    // The constructor connected leggi() to this signal earlier, and Qt calls slots in connection
    // order, so arrivi_ is already filled when the loop quits.
    QObject::connect(&parec_, &QProcess::readyReadStandardOutput, &attesa, &QEventLoop::quit);
    limite.start(5000);
    attesa.exec();
    return !arrivi_.empty();
}

Suono AscoltoMonitor::ferma() {
    // parec writes out what it holds on SIGINT.
    ::kill(static_cast<pid_t>(parec_.processId()), SIGINT);
    parec_.waitForFinished();
    leggi();
    return suono_;
}

bool AscoltoMonitor::attendiLaFineDelSuono(int limiteMs) {
    return QTest::qWaitFor(
        [this] {
            // Empty until something audible arrives, so initial silence never ends the wait. 0.4 s
            // is 17640 quiet samples at 44100 Hz.
            const auto silenzio = silenzioFinale(suono_);
            return silenzio && *silenzio >= 0.4;
        },
        limiteMs);
}

std::int64_t AscoltoMonitor::arrivo(std::size_t campione) const {
    // Finds the first piece whose running total exceeds the index: with totals 100 and 250, sample
    // 99 belongs to the first and sample 100 to the second. A sample not received yet gets the
    // current time.
    const auto pezzo = std::upper_bound(arrivi_.begin(), arrivi_.end(), campione,
                                        [](std::size_t c, const auto& a) { return c < a.first; });
    return pezzo == arrivi_.end() ? orologio_.nsecsElapsed() : pezzo->second;
}

void AscoltoMonitor::leggi() {
    // A delivery may end in the middle of a sample: 5 bytes give 2 samples, and the odd byte stays
    // in resto_ for the next call.
    resto_ += parec_.readAllStandardOutput();
    const auto nuovi = static_cast<std::size_t>(resto_.size() / 2);
    if (nuovi == 0) {
        return;
    }
    auto& c = suono_.campioni;
    c.resize(c.size() + nuovi);
    std::memcpy(c.data() + c.size() - nuovi, resto_.constData(), nuovi * 2);
    resto_.remove(0, static_cast<qsizetype>(nuovi * 2));
    arrivi_.emplace_back(c.size(), orologio_.nsecsElapsed());
}

} // namespace gridolo::test
