#pragma once

#include <filesystem>

namespace gridolo {

// The directory that holds the running executable, with symlinks resolved.
// Needs a QCoreApplication.
std::filesystem::path cartellaProgramma();

} // namespace gridolo
