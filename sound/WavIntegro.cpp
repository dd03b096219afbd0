// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/WavIntegro.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace gridolo {

namespace {

// Walks a RIFF/WAVE file from one chunk header to the next, skipping the contents, and accepts it
// when a long enough format chunk comes before a non-empty data chunk that fits in the file. Each
// header is decoded into a Blocco whose name is a view into a buffer reused by the next read, so a
// Blocco must not outlive its turn of the loop.
struct Blocco {
    std::string_view nome;
    std::uint64_t dimensione;
};

// Starts from the last byte, the most significant: 10 02 00 00 in hex gives 0x210, or 528. The
// cast keeps bytes from 0x80 up from being sign-extended.
std::uint32_t piccoloIndiano(const char* byte) {
    std::uint32_t valore = 0;
    for (int i = 3; i >= 0; --i) {
        valore = valore << 8 | static_cast<unsigned char>(byte[i]);
    }
    return valore;
}

} // namespace

bool wavIntegro(const std::filesystem::path& file) {
    // Opening a FIFO or a device would block the caller.
    std::error_code errore;
    if (!std::filesystem::is_regular_file(file, errore)) {
        return false;
    }
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return false;
    }
    const auto lunghezza = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);

    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::string_view(riff.data(), 4) != "RIFF" ||
        std::string_view(riff.data() + 8, 4) != "WAVE") {
        return false;
    }

    bool formato = false;
    std::uint64_t posizione = riff.size();
    std::array<char, 8> intestazione{};
    while (in.read(intestazione.data(), intestazione.size())) {
        const Blocco blocco{std::string_view(intestazione.data(), 4),
                            piccoloIndiano(intestazione.data() + 4)};
        const std::uint64_t inizio = posizione + intestazione.size();
        // The header was read in full, so inizio is at most lunghezza and the subtraction cannot
        // wrap.
        if (blocco.dimensione > lunghezza - inizio) {
            return false;
        }
        if (blocco.nome == "data") {
            return formato && blocco.dimensione > 0;
        }
        formato = formato || (blocco.nome == "fmt " && blocco.dimensione >= 16);
        // Chunks are padded to an even length.
        posizione = inizio + blocco.dimensione + (blocco.dimensione & 1);
        // This may land past the end of the file; the next read then fails and the answer is
        // false.
        in.seekg(static_cast<std::streamoff>(posizione));
    }
    return false;
}

} // namespace gridolo
