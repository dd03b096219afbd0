// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace gridolo {

// The directory that holds the running executable, with symlinks resolved.
// Needs a QCoreApplication.
std::filesystem::path cartellaProgramma();

} // namespace gridolo
