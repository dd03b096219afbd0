// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/Stampante.h"

#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <optional>

namespace gridolo::test {

struct Risposta {
    bool arrivata = false;
    std::optional<QString> errore;
};

// Runs `chiedi`, then the event loop until `stampante` answers, at most `ms`.
inline Risposta attendiEsito(Stampante& stampante, const std::function<void()>& chiedi,
                             int ms = 40000) {
    Risposta risposta;
    QEventLoop giro;
    QObject::connect(&stampante, &Stampante::esito, &giro,
                     [&](const std::optional<QString>& errore) {
                         if (!risposta.arrivata) {
                             risposta = {true, errore};
                             giro.quit();
                         }
                     });
    QTimer::singleShot(ms, &giro, &QEventLoop::quit);
    chiedi();
    if (!risposta.arrivata) {
        giro.exec();
    }
    return risposta;
}

} // namespace gridolo::test
