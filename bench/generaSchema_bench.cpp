// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later


// Boards per second from the real clock-seeded source, against a straightforward
// generator that scans every failed attempt on to a centre of 100.
#include "engine/PassiGeneratore.h"
#include "engine/Schema.h"

#include <benchmark/benchmark.h>

namespace gridolo {
namespace {

// Every failed attempt scanned on to a centre of 100, as the plain reading of the rule.
void generaSchemaSenzaScorciatoie(Schema& s, FonteCasuale& fonte) {
    fonte.rimescola();
    do {
        iniziaTentativo(s, fonte);
        do {
            provaCandidato(s);
        } while (!scansioneFinita(s));
    } while (!riuscito(s));
    scriviSegni(s);
}

template <void (*Genera)(Schema&, FonteCasuale&)> void BM_Boards(benchmark::State& state) {
    FonteOrologio fonte;
    Schema s;
    for (auto _ : state) {
        Genera(s, fonte);
        benchmark::DoNotOptimize(s);
    }
    state.counters["boards/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_Boards<generaSchema>)->Name("generaSchema");
BENCHMARK(BM_Boards<generaSchemaSenzaScorciatoie>)->Name("generaSchema_fullScan");

} // namespace
} // namespace gridolo

BENCHMARK_MAIN();
