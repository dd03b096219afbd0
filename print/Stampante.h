// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/Foglio.h"

#include <QObject>
#include <QString>
#include <optional>

namespace gridolo {

// The window's way to the printer: hands over a worksheet and returns at once. The answer
// comes later, as `esito`, on the thread that asked.
class Stampante : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // One page on the default printer, with no dialog, after any page asked for before.
    virtual void stampa(Foglio foglio) = 0;

signals:
    // Once for every request, in the order asked: nothing when the page went to the
    // printer, otherwise what went wrong, for the user.
    void esito(const std::optional<QString>& errore);
};

} // namespace gridolo
