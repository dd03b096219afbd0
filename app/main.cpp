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
#include <QDBusConnection>
#include <QFontDatabase>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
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
    // The font configuration, then the list of fonts made from it, are the longest steps
    // before the first text, which waits for them: workers make them while the window
    // system is reached and the window's first controls are made. The application reads no
    // font while it starts, and the list is begun only once the configuration is read: two
    // readers of it at once make fontconfig lose memory. Both belong to the process, and are
    // done before the application goes.
    auto configurazione = std::async(std::launch::async, [] { FcInit(); });
    QApplication app(argc, argv);
    configurazione.wait();
    const auto caratteri = std::async(std::launch::async, [] { QFontDatabase::families(); });
    const auto letto = gridolo::leggiOpzioniGioco(QApplication::arguments());
    if (const auto* subito = std::get_if<gridolo::UscitaSubito>(&letto)) {
        return gridolo::rispondi(*subito, programma);
    }
    const auto& opzioni = std::get<gridolo::OpzioniGioco>(letto);
    // The accessibility bridge connects to the session bus as the first text is set, and
    // waits for it: a worker connects meanwhile, so the bridge finds the connection made.
    const auto bus = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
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
