// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads each line of standard input as the page reads a typed number (the Italian symbols)
// and prints the result, or "-" for no number: built for the host and for WebAssembly, so
// a test can see that both read every text alike.
#include "engine/LetturaNumero.h"

#include <iostream>
#include <string>

int main() {
    for (std::string riga; std::getline(std::cin, riga);) {
        const auto numero = gridolo::leggiNumero(riga, gridolo::separatoriItaliani());
        if (numero) {
            std::cout << *numero << '\n';
        } else {
            std::cout << "-\n";
        }
    }
    return 0;
}
