// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later


// The yardstick for the game's start-up and memory: a bare Qt Widgets program with one
// label, opened maximized.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel etichetta(QStringLiteral("Gridolo"));
    etichetta.showMaximized();
    return app.exec();
}
