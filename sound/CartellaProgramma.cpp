// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/CartellaProgramma.h"

#include <QCoreApplication>
#include <QFile>

namespace gridolo {

std::filesystem::path cartellaProgramma() {
    // On Linux Qt reads /proc/self/exe, which already names the real file behind a symlink.
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

} // namespace gridolo
