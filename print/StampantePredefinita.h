// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/Lavoratore.h"
#include "print/LavoroDiStampa.h"
#include "print/Stampante.h"

#include <chrono>
#include <memory>

namespace gridolo {

// Prints on the default print queue, from a worker thread of its own: everything that
// talks to the print server (finding the queue, sending the job, checking queue and job)
// happens there, one job after another, in the order asked. The print server is asked
// before and after, so a paused queue or a refused job is told to the user instead of
// passing for a printed page.
//
// Every job gets its answer, as `esito` on the thread that asked, within `limite` of the
// request: a server that has not answered by then is told as not answering, and the job
// is given up (nothing more of it goes to the server; a job it already holds stays there).
// A job still waiting for the worker then never starts.
//
// Used by the game through Stampante::stampa, and by any other program, window or none,
// through accoda.
class StampantePredefinita final : public Stampante {
    Q_OBJECT
public:
    explicit StampantePredefinita(std::chrono::milliseconds limite = std::chrono::seconds(20),
                                  QObject* parent = nullptr);

    // The game's worksheet, on the queue's paper.
    void stampa(Foglio foglio) override;
    // Any job; its answer comes as `esito` like the others.
    void accoda(std::unique_ptr<LavoroDiStampa> lavoro);

    // For the end of the program: drops the jobs not yet started and waits, at most until
    // `scadenza`, for the one on its way. False when the worker is stuck on the server.
    bool fermaEntro(Lavoratore::Orologio::time_point scadenza);

private:
    std::chrono::milliseconds limite_;
    Lavoratore lavoratore_;
};

} // namespace gridolo
