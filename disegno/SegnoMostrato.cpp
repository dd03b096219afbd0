// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "disegno/SegnoMostrato.h"

namespace gridolo {

// Puts U+2212 in place of the hyphen on the way to the board and reverses it on the way back;
// other text passes through as UTF-8.
QString segnoMostrato(std::string_view segno) {
    return segno == "-" ? QString(QChar(menoMostrato))
                        : QString::fromUtf8(segno.data(), static_cast<qsizetype>(segno.size()));
}

std::string valoreDelSegno(const QString& mostrato) {
    return mostrato == QChar(menoMostrato) ? std::string("-") : mostrato.toStdString();
}

} // namespace gridolo
