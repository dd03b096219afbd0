// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QTemporaryDir>

namespace gridolo::test {

// While it lives, the print server is a socket nobody listens on, as on a machine without
// one. The CUPS client reads the address once in each thread: only print workers started
// meanwhile see it.
class SenzaServerDiStampa {
public:
    SenzaServerDiStampa()
        : aveva_(qEnvironmentVariableIsSet(variabile)), prima_(qgetenv(variabile)) {
        qputenv(variabile, vuota_.filePath(QStringLiteral("cups.sock")).toUtf8());
    }
    ~SenzaServerDiStampa() {
        if (aveva_) {
            qputenv(variabile, prima_);
        } else {
            qunsetenv(variabile);
        }
    }
    SenzaServerDiStampa(const SenzaServerDiStampa&) = delete;
    SenzaServerDiStampa& operator=(const SenzaServerDiStampa&) = delete;

private:
    static constexpr const char* variabile = "CUPS_SERVER";
    bool aveva_;
    QByteArray prima_;
    QTemporaryDir vuota_;
};

} // namespace gridolo::test
