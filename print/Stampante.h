// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace gridolo {

// Puts the current image of a widget on one page of the default printer, with no dialog.
class Stampante {
public:
    virtual ~Stampante() = default;
    // Nothing when the page went to the printer; otherwise, for the user, what went wrong.
    virtual std::optional<QString> stampa(QWidget& area) = 0;
};

} // namespace gridolo
