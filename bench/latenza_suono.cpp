// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later


// Cue latency on a real sound server: from the call to the first audible sample that reaches
// the sink's monitor. Also what the playback layer costs the program's start-up and each call.
// Needs GRIDOLO_TEST_SINK (a PulseAudio sink that is the default one), as scripts/test.sh sets.
#include "sound/CartellaProgramma.h"
#include "sound/Modulo1.h"
#include "sound/RiproduttoreCanberra.h"
#include "tests/sound/AscoltoMonitor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using gridolo::test::AscoltoMonitor;

constexpr double obiettivoMs = 100;
constexpr int giri = 20;

double ms(std::int64_t ns) {
    return static_cast<double>(ns) / 1e6;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Waits for the sink to fall silent, plays, and measures until the sound arrives.
struct Misura {
    double chiamataMs;
    double latenzaMs;
};

std::optional<Misura> misura(AscoltoMonitor& monitor, const std::function<void()>& suona) {
    QTest::qWait(1700);
    const std::size_t da = monitor.suono().campioni.size();
    const std::int64_t inizio = monitor.orologio().nsecsElapsed();
    suona();
    const std::int64_t tornata = monitor.orologio().nsecsElapsed();
    QElapsedTimer limite;
    limite.start();
    while (limite.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (const auto primo = gridolo::test::primoUdibile(monitor.suono(), da)) {
            return Misura{ms(tornata - inizio), ms(monitor.arrivo(*primo) - inizio)};
        }
    }
    return std::nullopt;
}

// Prints the figures of one kind of call; gives the median latency.
double riassumi(const char* nome, const std::vector<Misura>& misure) {
    std::vector<double> chiamate, latenze;
    for (const Misura& m : misure) {
        chiamate.push_back(m.chiamataMs);
        latenze.push_back(m.latenzaMs);
    }
    std::printf("%-28s call %7.3f ms   latency median %6.1f ms  min %6.1f  max %6.1f  (%zu)\n",
                nome, mediana(chiamate), mediana(latenze),
                *std::min_element(latenze.begin(), latenze.end()),
                *std::max_element(latenze.begin(), latenze.end()), latenze.size());
    return mediana(latenze);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString sink = qEnvironmentVariable("GRIDOLO_TEST_SINK");
    if (sink.isEmpty()) {
        std::fprintf(stderr, "GRIDOLO_TEST_SINK is not set: start the sound server first\n");
        return 2;
    }
    // Short parec latency: data arrives in small pieces, so arrival time is close to play time.
    AscoltoMonitor monitor(sink, 10);
    if (!monitor.avvia()) {
        std::fprintf(stderr, "parec records nothing from %s\n", qPrintable(sink));
        return 2;
    }

    QElapsedTimer orologio;
    orologio.start();
    gridolo::RiproduttoreCanberra riproduttore;
    gridolo::Modulo1 modulo(riproduttore, gridolo::cartellaProgramma());
    std::printf("start-up: RiproduttoreCanberra and Modulo1 built in %.3f ms\n",
                ms(orologio.nsecsElapsed()));

    const auto primo = misura(monitor, [&] { modulo.suonaLegno(); });
    std::vector<Misura> stesso, diversi, avviso;
    for (int i = 0; i < giri; ++i) {
        if (auto m = misura(monitor, [&] { modulo.suonaLegno(); })) {
            stesso.push_back(*m);
        }
        if (auto m = misura(monitor, [&, i] { modulo.suonaBene(1 + i % 5); })) {
            diversi.push_back(*m);
        }
        if (auto m = misura(monitor, [&] { modulo.suonaBene(0); })) {
            avviso.push_back(*m);
        }
    }
    if (!primo || stesso.empty() || diversi.empty() || avviso.empty()) {
        std::fprintf(stderr, "some cues never reached the sink\n");
        return 1;
    }
    const double peggiore =
        std::max({riassumi("first cue (connects)", {*primo}), riassumi("legno again", stesso),
                  riassumi("bene1..5 in turn", diversi), riassumi("default alert", avviso)});
    std::printf("goal: latency under %.0f ms: %s\n", obiettivoMs,
                peggiore < obiettivoMs ? "met" : "MISSED");
    return peggiore < obiettivoMs ? 0 : 1;
}
