// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace gridolo {

// A thread of its own for the calls that wait on a server outside the process, so that the
// caller's thread never does. Tasks run one at a time in the order given; with
// `SoloUltimo` a task not yet started gives way to a newer one.
//
// A task stuck on a server that does not answer cannot be interrupted, so the thread is
// never joined without a bound: fermaEntro() waits until a deadline, and a thread still
// stuck then is left to end by itself, with the state it shares, when the server answers.
class Lavoratore {
public:
    enum class Attesa { InFila, SoloUltimo };
    using Compito = std::function<void()>;
    using Orologio = std::chrono::steady_clock;

    // `nome` names the thread for debuggers and `top` (at most 15 characters).
    Lavoratore(const char* nome, Attesa attesa);
    // fermaEntro() with a short bound.
    ~Lavoratore();
    Lavoratore(const Lavoratore&) = delete;
    Lavoratore& operator=(const Lavoratore&) = delete;

    // Returns at once. Once fermaEntro() has been called the task is dropped unrun.
    void affida(Compito compito);
    // How long the task now running has been at it; zero when the thread is idle.
    Orologio::duration occupatoDa() const;
    // Drops the tasks not yet started and waits, at most until `scadenza`, for the one
    // running. True when the thread has ended; false when it is still stuck and was let go.
    bool fermaEntro(Orologio::time_point scadenza);

private:
    struct Stato;
    std::shared_ptr<Stato> stato_;
    std::thread filo_;
};

} // namespace gridolo
