/*
 * Tells a WAV by its first twelve bytes alone: a shorter file fails the read, and the size in the
 * middle is not looked at.
 */
#include "IntestazioneWav.h"

#include <array>
#include <fstream>
#include <string_view>

namespace gridolo {

bool sembraWav(const std::filesystem::path& file) {
    std::array<char, 12> inizio{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(inizio.data(), inizio.size())) {
        return false;
    }
    const std::string_view testo(inizio.data(), inizio.size());
    return testo.substr(0, 4) == "RIFF" && testo.substr(8, 4) == "WAVE";
}

} // namespace gridolo
