// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FonteCasuale.h"
#include "print/StampantePredefinita.h"
#include "sound/CartellaProgramma.h"
#include "sound/Modulo1.h"
#include "sound/RiproduttoreCanberra.h"
#include "window/Form1.h"
#include "window/StileFinestra.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gridolo"));
    QApplication::setApplicationVersion(QStringLiteral(GRIDOLO_VERSIONE));
    // Lets desktop shells match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(GRIDOLO_ID));
    QApplication::setStyle(new gridolo::StileFinestra);

    gridolo::FonteOrologio fonte;
    gridolo::RiproduttoreCanberra riproduttore;
    gridolo::Modulo1 suoni(riproduttore, gridolo::cartellaProgramma());
    gridolo::StampantePredefinita stampante;
    gridolo::Form1 finestra(fonte, suoni, stampante);
    finestra.showMaximized();
    return app.exec();
}
