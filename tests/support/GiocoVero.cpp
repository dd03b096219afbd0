// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/GiocoVero.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace gridolo::test {

// Runs external commands to completion and polls through them for the game's window; comeSta
// instead looks at a process handed in. A failed command gives an empty string, which the polling
// takes as no window yet.
QString esegui(const QStringList& comando) {
    QProcess processo;
    processo.start(comando.first(), comando.mid(1));
    processo.waitForFinished();
    return processo.exitCode() == 0 ? QString::fromUtf8(processo.readAllStandardOutput()).trimmed()
                                    : QString();
}

QString finestraDelGioco() {
    const QDeadlineTimer scadenza(20000);
    QString prima;
    while (!scadenza.hasExpired()) {
        const QString finestra =
            esegui({"xdotool", "search", "--onlyvisible", "--name", "^Gridolo facile$"})
                .section('\n', 0, 0);
        const QString dimensioni =
            finestra.isEmpty() ? QString() : esegui({"xdotool", "getwindowgeometry", finestra});
        // Two equal readings in a row, about 200 ms apart, count as settled. The first pass can't
        // match, since prima starts empty, and a failed reading empties it again.
        if (!dimensioni.isEmpty() && dimensioni == prima) {
            return finestra;
        }
        prima = dimensioni;
        QThread::msleep(200);
    }
    return {};
}

// waitForFinished also returns false for a process that has already ended, hence the second look
// at its state.
std::string comeSta(QProcess& gioco) {
    // Without an event loop the process learns of its end only when it looks.
    if (!gioco.waitForFinished(0) && gioco.state() != QProcess::NotRunning) {
        return "the game is still running";
    }
    return gioco.exitStatus() == QProcess::CrashExit
               ? "the game crashed"
               : "the game ended with code " + std::to_string(gioco.exitCode());
}

} // namespace gridolo::test
