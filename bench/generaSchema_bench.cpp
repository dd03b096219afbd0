// Boards per second from the real clock-seeded source, against a straightforward
// generator that scans every failed attempt on to a centre of 100.
#include "Schema.h"

#include <benchmark/benchmark.h>

namespace gridolo {
namespace {

Numero estraiIntero(FonteCasuale& fonte, int a, int b) {
    return static_cast<Numero>(interoCasuale(fonte, a, b));
}

void generaSchemaSenzaScorciatoie(Schema& s, FonteCasuale& fonte) {
    fonte.rimescola();
    do {
        for (int i = 1; i <= 3; ++i) {
            s.opRiga(i) = estraiIntero(fonte, 1, 2);
            s.opColonna(i) = estraiIntero(fonte, 1, 2);
        }
        s.valido = true;
        s.numeri(1, 1) = estraiIntero(fonte, 2, 21);
        s.numeri(1, 2) = estraiIntero(fonte, 1, 25);
        s.numeri(2, 1) = estraiIntero(fonte, 1, 25);
        s.numeri(1, 3) = calcola(s, s.numeri(1, 1), s.numeri(1, 2), s.opRiga(1));
        s.numeri(3, 1) = calcola(s, s.numeri(1, 1), s.numeri(2, 1), s.opColonna(1));
        s.numeri(2, 2) = estraiIntero(fonte, 0, 29);
        do {
            ++s.numeri(2, 2);
            s.numeri(2, 3) = calcola(s, s.numeri(2, 1), s.numeri(2, 2), s.opRiga(2));
            s.numeri(3, 2) = calcola(s, s.numeri(1, 2), s.numeri(2, 2), s.opColonna(2));
            s.totColonna = calcola(s, s.numeri(1, 3), s.numeri(2, 3), s.opColonna(3));
            s.totRiga = calcola(s, s.numeri(3, 1), s.numeri(3, 2), s.opRiga(3));
            s.uguale = s.totColonna == s.totRiga;
            if (s.uguale) {
                s.numeri(3, 3) = s.totColonna;
            }
        } while (s.numeri(2, 2) != 100 && !(s.valido && s.uguale));
    } while (!(s.valido && s.uguale));
    for (int i = 1; i <= 3; ++i) {
        s.segni(i, 1) = s.opRiga(i) == Addizione ? "+" : "-";
        s.segni(i, 2) = s.opColonna(i) == Addizione ? "+" : "-";
    }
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
