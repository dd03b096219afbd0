// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace gridolo {

// A caption; a self-sizing one fits its size to every text it is given.
class Etichetta final : public QLabel {
    Q_OBJECT
public:
    Etichetta(bool siAdatta, QWidget* parent);

    void scrivi(const QString& testo);
    // A self-sizing caption fits its text again, after its font changed.
    void adatta();

private:
    bool siAdatta_;
};

} // namespace gridolo
