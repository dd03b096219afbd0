// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/OpzioniGioco.h"
#include "engine/FonteCasuale.h"
#include "print/StampantePredefinita.h"
#include "sound/CartellaProgramma.h"
#include "sound/Modulo1.h"
#include "sound/RiproduttoreCanberra.h"
#include "window/Form1.h"
#include "window/StileFinestra.h"

#include <QApplication>
#include <QFontDatabase>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

namespace {

const QString programma = QStringLiteral("gridolo");

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Gridolo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GRIDOLO_VERSIONE));
    // Help and version need no display: answered before the window system is asked for one.
    if (argc > 1) {
        const QCoreApplication riga(argc, argv);
        if (const auto subito = gridolo::aiutoOVersioneGioco(QCoreApplication::arguments())) {
            return gridolo::rispondi(*subito, programma);
        }
    }
    QApplication app(argc, argv);
    // The list of fonts, with the font configuration it reads, is the longest step before
    // the first text, which waits for it: a worker makes it while the window's first
    // controls are made. It belongs to the process, and is done before the application goes.
    const auto caratteri = std::async(std::launch::async, [] { QFontDatabase::families(); });
    const auto letto = gridolo::leggiOpzioniGioco(QApplication::arguments());
    if (const auto* subito = std::get_if<gridolo::UscitaSubito>(&letto)) {
        return gridolo::rispondi(*subito, programma);
    }
    const auto& opzioni = std::get<gridolo::OpzioniGioco>(letto);
    // Lets desktop shells match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(GRIDOLO_ID));
    QApplication::setStyle(new gridolo::StileFinestra);

    gridolo::FonteOrologio fonte;
    gridolo::RiproduttoreCanberra riproduttore;
    gridolo::Modulo1 suoni(riproduttore, gridolo::cartellaProgramma());
    suoni.accendi(!opzioni.muto);
    gridolo::StampantePredefinita stampante;
    gridolo::Form1 finestra(fonte, suoni, stampante, *opzioni.livello);
    finestra.showMaximized();
    const int esito = app.exec();

    // A worker stuck on a server that does not answer cannot be joined, and the Qt and
    // client library state it is inside of must not be torn down under it. So the workers
    // get a short while to end; if one is still stuck, the program leaves without running
    // destructors, as a killed one would. A job the server already has stays with it.
    const auto scadenza = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    const bool suonoFermo = riproduttore.fermaEntro(scadenza);
    if (!stampante.fermaEntro(scadenza) || !suonoFermo) {
        std::fflush(nullptr);
        std::_Exit(esito);
    }
    return esito;
}
