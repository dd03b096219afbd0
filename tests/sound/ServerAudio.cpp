// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sound/ServerAudio.h"

#include <QProcess>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace gridolo::test {

// Gives the tests two ways to reach the sound server: pactl() runs the command-line client in the
// inherited environment, and comandoAlServer() writes to the pulse/cli socket under
// XDG_RUNTIME_DIR. Both block until the other side is done, pactl() for at most 5 seconds, and
// report failure through their result.
std::optional<QString> pactl(const QStringList& argomenti) {
    QProcess processo;
    processo.start(QStringLiteral("pactl"), argomenti);
    // waitForFinished() is also false when pactl could not be started; the exit code means
    // something only after a normal exit.
    if (!processo.waitForFinished(5000) || processo.exitStatus() != QProcess::NormalExit ||
        processo.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(processo.readAllStandardOutput());
}

bool serverAudioRisponde() {
    return pactl({QStringLiteral("info")}).has_value();
}

bool comandoAlServer(const std::string& riga) {
    const std::string presa = qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString() + "/pulse/cli";
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    // An equal size is refused too, to keep room for the final zero that the initialisation left
    // in sun_path.
    if (presa.size() >= sizeof(indirizzo.sun_path)) {
        return false;
    }
    presa.copy(indirizzo.sun_path, presa.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const std::string testo = riga + "\n";
    const bool scritto =
        fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) == 0 &&
        write(fd, testo.data(), testo.size()) == static_cast<ssize_t>(testo.size());
    if (fd >= 0) {
        // Ends the input while leaving the reply readable, so the server sees that no more
        // commands follow.
        shutdown(fd, SHUT_WR);
        char risposta[256];
        while (read(fd, risposta, sizeof risposta) > 0) { // the server is done when it closes
        }
        close(fd);
    }
    return scritto;
}

} // namespace gridolo::test
