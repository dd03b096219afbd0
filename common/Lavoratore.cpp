// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/Lavoratore.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>

namespace gridolo {

// Shared by the owner and the thread, so a thread let go still has it when it wakes.
struct Lavoratore::Stato {
    Attesa attesa;
    std::mutex mutex;
    std::condition_variable cambiato;
    std::deque<Compito> compiti;
    bool basta = false;  // no more tasks: end once the running one returns
    bool finito = false; // the thread has left its loop
    // When the running task started, in ticks of Orologio; 0 while idle.
    std::atomic<Orologio::rep> inizio{0};

    void lavora() {
        std::unique_lock blocco(mutex);
        for (;;) {
            cambiato.wait(blocco, [this] { return basta || !compiti.empty(); });
            if (basta) {
                break;
            }
            Compito compito = std::move(compiti.front());
            compiti.pop_front();
            blocco.unlock();
            inizio = Orologio::now().time_since_epoch().count();
            compito();
            // Whatever the task held goes here, off the caller's thread.
            compito = nullptr;
            inizio = 0;
            blocco.lock();
        }
        finito = true;
        cambiato.notify_all();
    }
};

Lavoratore::Lavoratore(const char* nome, Attesa attesa)
    : stato_(std::make_shared<Stato>()) {
    stato_->attesa = attesa;
    filo_ = std::thread([stato = stato_] { stato->lavora(); });
    pthread_setname_np(filo_.native_handle(), nome);
}

Lavoratore::~Lavoratore() {
    fermaEntro(Orologio::now() + std::chrono::milliseconds(300));
}

void Lavoratore::affida(Compito compito) {
    {
        const std::lock_guard blocco(stato_->mutex);
        if (stato_->basta) {
            return;
        }
        if (stato_->attesa == Attesa::SoloUltimo) {
            stato_->compiti.clear();
        }
        stato_->compiti.push_back(std::move(compito));
    }
    stato_->cambiato.notify_one();
}

Lavoratore::Orologio::duration Lavoratore::occupatoDa() const {
    const Orologio::rep inizio = stato_->inizio;
    return inizio == 0 ? Orologio::duration::zero()
                       : Orologio::now() - Orologio::time_point(Orologio::duration(inizio));
}

bool Lavoratore::fermaEntro(Orologio::time_point scadenza) {
    if (!filo_.joinable()) {
        return true;
    }
    std::deque<Compito> lasciati;
    std::unique_lock blocco(stato_->mutex);
    stato_->basta = true;
    lasciati.swap(stato_->compiti);
    stato_->cambiato.notify_all();
    if (!stato_->cambiato.wait_until(blocco, scadenza, [this] { return stato_->finito; })) {
        filo_.detach();
        return false;
    }
    blocco.unlock();
    filo_.join();
    return true;
}

} // namespace gridolo
