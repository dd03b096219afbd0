// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLibrary>

namespace gridolo {

// A shared library opened when a client first needs it rather than linked in, so that
// it and what it pulls stay off the start-up path. Its functions are found by name.
class LibreriaAlBisogno {
public:
    LibreriaAlBisogno(const char* nome, int versione)
        : libreria_(QString::fromLatin1(nome), versione) {}

    template <typename F> LibreriaAlBisogno& risolvi(F& funzione, const char* simbolo) {
        funzione = reinterpret_cast<F>(libreria_.resolve(simbolo));
        tutte_ = tutte_ && funzione != nullptr;
        return *this;
    }
    // Whether the library opened and had every function asked for.
    bool tutte() const { return tutte_; }

private:
    QLibrary libreria_;
    bool tutte_ = true;
};

} // namespace gridolo
