// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QPainter;
class QPrinter;
class QPrinterInfo;

namespace gridolo {

// What one print job puts on paper. Both calls come on the print worker, never on the
// thread that asked: a job holds its own copy of what it draws (pictures taken
// beforehand, data), and touches no widget.
class LavoroDiStampa {
public:
    virtual ~LavoroDiStampa() = default;
    // The job's name on the queue.
    virtual QString titolo() const { return QStringLiteral("Gridolo"); }
    // Before painting starts: paper and layout for the queue `coda`.
    virtual void prepara(QPrinter& stampante, const QPrinterInfo& coda) = 0;
    // Paints every page, calling stampante.newPage() between them.
    virtual void dipingi(QPainter& pittore, QPrinter& stampante) = 0;
};

} // namespace gridolo
