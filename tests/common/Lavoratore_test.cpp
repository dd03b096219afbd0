// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/Lavoratore.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace gridolo {
namespace {

using namespace std::chrono_literals;

// A gate the first task waits at, as a call waits on a server that does not answer.
class Cancello {
public:
    void aspetta() {
        std::unique_lock blocco(mutex_);
        arrivato_ = true;
        cambiato_.notify_all();
        cambiato_.wait(blocco, [this] { return aperto_; });
    }
    void aspettaArrivo() {
        std::unique_lock blocco(mutex_);
        cambiato_.wait(blocco, [this] { return arrivato_; });
    }
    void apri() {
        const std::lock_guard blocco(mutex_);
        aperto_ = true;
        cambiato_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable cambiato_;
    bool arrivato_ = false;
    bool aperto_ = false;
};

// What ran, shared with the tasks so it outlives a worker that was let go.
struct Diario {
    std::mutex mutex;
    std::vector<int> fatti;
    void scrivi(int n) {
        const std::lock_guard blocco(mutex);
        fatti.push_back(n);
    }
    std::vector<int> letti() {
        const std::lock_guard blocco(mutex);
        return fatti;
    }
};

struct Caso {
    const char* nome;
    Lavoratore::Attesa attesa;
    std::vector<int> attesi; // task 0 holds the worker while 1, 2 and 3 are handed over
};

class OrdineDeiCompiti : public ::testing::TestWithParam<Caso> {};

TEST_P(OrdineDeiCompiti, DopoQuelloBloccato) {
    auto diario = std::make_shared<Diario>();
    auto cancello = std::make_shared<Cancello>();
    Lavoratore lavoratore("prova", GetParam().attesa);
    lavoratore.affida([=] {
        cancello->aspetta();
        diario->scrivi(0);
    });
    cancello->aspettaArrivo();
    EXPECT_GT(lavoratore.occupatoDa(), 0s);
    for (int n = 1; n <= 3; ++n) {
        lavoratore.affida([=] { diario->scrivi(n); });
    }
    cancello->apri();
    // The last task handed over is in every list: once it ran, the worker is done.
    while (diario->letti().empty() || diario->letti().back() != 3) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(diario->letti(), GetParam().attesi);
}

INSTANTIATE_TEST_SUITE_P(
    Attese, OrdineDeiCompiti,
    ::testing::Values(Caso{"in_fila", Lavoratore::Attesa::InFila, {0, 1, 2, 3}},
                      Caso{"solo_ultimo", Lavoratore::Attesa::SoloUltimo, {0, 3}}),
    [](const auto& info) { return std::string(info.param.nome); });

// A worker stuck in a task is let go by the deadline; the task ends later, unharmed, and
// what was waiting behind it never runs.
TEST(FermaEntro, LasciaAndareUnLavoratoreBloccato) {
    auto diario = std::make_shared<Diario>();
    auto cancello = std::make_shared<Cancello>();
    auto lavoratore = std::make_unique<Lavoratore>("prova", Lavoratore::Attesa::InFila);
    lavoratore->affida([=] {
        cancello->aspetta();
        diario->scrivi(0);
    });
    lavoratore->affida([=] { diario->scrivi(1); });
    cancello->aspettaArrivo();

    const auto prima = Lavoratore::Orologio::now();
    EXPECT_FALSE(lavoratore->fermaEntro(prima + 100ms));
    EXPECT_LT(Lavoratore::Orologio::now() - prima, 1s);
    lavoratore.reset();

    cancello->apri();
    while (diario->letti().empty()) {
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(diario->letti(), std::vector{0});
}

TEST(FermaEntro, UnLavoratoreLiberoSiFermaSubito) {
    Lavoratore lavoratore("prova", Lavoratore::Attesa::InFila);
    lavoratore.affida([] {});
    EXPECT_TRUE(lavoratore.fermaEntro(Lavoratore::Orologio::now() + 5s));
    EXPECT_EQ(lavoratore.occupatoDa(), Lavoratore::Orologio::duration::zero());
}

} // namespace
} // namespace gridolo
