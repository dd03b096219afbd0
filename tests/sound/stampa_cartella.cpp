// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later


// Prints the program directory as the game finds it, for the symlink test.
#include "sound/CartellaProgramma.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::puts(gridolo::cartellaProgramma().c_str());
}
