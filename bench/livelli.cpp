// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// Each level's board with its hidden cells, one at a time from the clock-seeded source:
// the time of one board (p50, p99), the share of each sign, and a booklet's 1,000 boards
// from one seed as gridolo-schede makes them, as one table.
#include "engine/FonteSeminata.h"
#include "engine/SchemaLivello.h"
#include "engine/Turno.h"
#include "foglio/Schede.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace gridolo;
using Orologio = std::chrono::steady_clock;

constexpr int schemi = 100'000;

void misura(const Livello& livello) {
    FonteOrologio fonte;
    Schema s;
    std::vector<double> tempi;
    tempi.reserve(schemi);
    std::map<Numero, long> conti;
    for (int n = 0; n < schemi; ++n) {
        const auto inizio = Orologio::now();
        generaSchema(s, fonte, livello);
        pescaNascosti(fonte, s, livello);
        tempi.push_back(
            std::chrono::duration<double, std::micro>(Orologio::now() - inizio).count());
        for (int i = 1; i <= 3; ++i) {
            ++conti[s.opRiga(i)];
            ++conti[s.opColonna(i)];
        }
    }
    std::sort(tempi.begin(), tempi.end());
    FonteSeminata seminata(2026);
    const auto inizioLibretto = Orologio::now();
    const auto schede = preparaSchede(1000, seminata, livello);
    const double libretto =
        std::chrono::duration<double, std::milli>(Orologio::now() - inizioLibretto).count();
    const double p50 = tempi[schemi / 2], p99 = tempi[schemi * 99 / 100];
    std::string quote;
    for (const Numero codice : livello.operazioni) {
        char testo[32];
        std::snprintf(testo, sizeof testo, "%s %.3f ", simboloOperazione(codice),
                      static_cast<double>(conti[codice]) / (6.0 * schemi));
        quote += testo;
    }
    std::printf("| %-8s | %8.1f | %8.1f | %-10s | %-4s | %9.1f | %-8s | %-4s | %-24s |\n",
                livello.chiave, p50, p99, "p99 < 1000", p99 < 1000 ? "ok" : "NO", libretto, "< 300",
                libretto < 300 && schede.size() == 1000 ? "ok" : "NO", quote.c_str());
}

} // namespace

int main() {
    std::printf("| %-8s | %8s | %8s | %-10s | %-4s | %9s | %-8s | %-4s | %-24s |\n", "level",
                "p50 (us)", "p99 (us)", "goal", "met", "1000 (ms)", "goal", "met", "sign shares");
    std::printf(
        "|----------|----------|----------|------------|------|-----------|----------|------|"
        "--------------------------|\n");
    for (const Livello& livello : livelli()) {
        misura(livello);
    }
}
