// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace gridolo {

// True when the file is a regular file holding a RIFF/WAVE with a format chunk and a non-empty data
// chunk that the file holds in full. The player reads other files as far as they go without a
// word; encodings it cannot play it does report, so those are left to it.
bool wavIntegro(const std::filesystem::path& file);

} // namespace gridolo
