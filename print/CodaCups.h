// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace gridolo {

// What the print server itself says about a queue. Qt reports a page as printed even
// when the queue is paused or the server turns the job away; only CUPS knows.
struct StatoCoda {
    bool trovata = false;
    bool inPausa = false;
    bool accettaLavori = false;
};

StatoCoda statoCoda(const QString& coda);

// The newest job this user has on the queue; id 0 when there is none.
struct UltimoLavoro {
    int id = 0;
    bool fallito = false;
};

UltimoLavoro ultimoLavoro(const QString& coda);

} // namespace gridolo
