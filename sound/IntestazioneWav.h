#pragma once

#include <filesystem>

namespace gridolo {

// True when the file opens and starts like a WAV ("RIFF", size, "WAVE"). QSoundEffect never
// reports an error for other files, so this is checked before handing one over.
bool sembraWav(const std::filesystem::path& file);

} // namespace gridolo
