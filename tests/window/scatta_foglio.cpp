// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens the game's window in one state, starts a turn and saves the picture that printing
// takes of it, so that a test can compare windows of different states and screens.
// Arguments: the state (normale, massimizzata, piccola) and the PNG file to write. Prints
// the picture's size on paper in inches and the client area's size in pixels.

#include "tests/window/FinestraDiProva.h"
#include "window/StileFinestra.h"

#include <QAction>
#include <QTest>
#include <cstdio>
#include <string_view>

using namespace gridolo;
using namespace gridolo::test;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(new StileFinestra);
    if (argc != 3) {
        std::fprintf(stderr, "usage: scatta_foglio normale|massimizzata|piccola FILE.png\n");
        return 2;
    }
    const std::string_view stato = argv[1];

    RiproduttoreRegistrato riproduttore;
    Modulo1 suoni(riproduttore, cartellaGioco);
    StampanteFinta stampante;
    FonteScriptata fonte(Copione().schema(tuttePiu).schema(conMeno).nascosti(4, 0).estrazioni());
    Form1 form(fonte, suoni, stampante);
    if (stato == "massimizzata") {
        form.showMaximized();
    } else {
        if (stato == "piccola") {
            form.resize(320, 240);
        }
        form.show();
    }
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    form.findChild<QAbstractButton*>("nuovo")->click();

    form.findChild<QAction*>("mnusttampa")->trigger();
    const Foglio& foglio = stampante.ultimo;
    if (stampante.stampati != 1 || !foglio.immagine.save(QString::fromLocal8Bit(argv[2]))) {
        return 1;
    }
    const QSize area = form.centralWidget()->size();
    std::printf("%.4f %.4f %d %d\n", foglio.pollici.width(), foglio.pollici.height(), area.width(),
                area.height());
    return 0;
}
