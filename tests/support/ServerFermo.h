// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <csignal>
#include <sys/types.h>

namespace gridolo::test {

// A test server stopped with SIGSTOP, as a hung one: it keeps its socket open and never
// answers. It is resumed when this goes, whatever the test did, or a stopped server would
// hang the clean-up.
class ServerFermo {
public:
    explicit ServerFermo(pid_t pid) : pid_(pid) { ::kill(pid_, SIGSTOP); }
    ~ServerFermo() { riprendi(); }
    ServerFermo(const ServerFermo&) = delete;
    ServerFermo& operator=(const ServerFermo&) = delete;

    void riprendi() {
        if (pid_ > 0) {
            ::kill(pid_, SIGCONT);
            pid_ = 0;
        }
    }

    // The pid the test command exports in `variabile` (scripts/test-services.sh); 0 when unset.
    static pid_t pidDa(const char* variabile) {
        return static_cast<pid_t>(qEnvironmentVariableIntValue(variabile));
    }

private:
    pid_t pid_;
};

} // namespace gridolo::test
