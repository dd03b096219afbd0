// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/WavIntegro.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace gridolo {
namespace {

// Builds small WAV files in memory, writes each to a temporary directory and compares wavIntegro's
// verdict with the expected one. Blocks from blocco are joined and wrapped by riff, so the lengths
// written agree with the contents unless a case cuts or forges them. A separate test covers paths
// that are not regular files.
std::string le32(std::uint32_t n) {
    std::string byte(4, '\0');
    for (int i = 0; i < 4; ++i) {
        byte[i] = static_cast<char>(n >> (8 * i) & 0xff);
    }
    return byte;
}

// The length field leaves out the padding: "INFOx" is written as 5 but takes 6 bytes, so the next
// block starts at an even offset.
std::string blocco(const std::string& nome, const std::string& contenuto) {
    return nome + le32(static_cast<std::uint32_t>(contenuto.size())) + contenuto +
           std::string(contenuto.size() % 2, '\0');
}

// 16-bit mono PCM at 22050 Hz.
const std::string fmt = blocco("fmt ", std::string("\x01\x00\x01\x00\x22\x56\x00\x00"
                                                   "\x44\xac\x00\x00\x02\x00\x10\x00",
                                                   16));

// The 4 counts "WAVE", which the RIFF length covers along with the blocks.
std::string riff(const std::string& corpo) {
    return "RIFF" + le32(4 + corpo.size()) + "WAVE" + corpo;
}

struct CasoWav {
    std::string nome;
    std::string contenuto;
    bool integro;
};

void PrintTo(const CasoWav& caso, std::ostream* os) {
    *os << caso.nome;
}

class WavIntegroTest : public ::testing::TestWithParam<CasoWav> {};

TEST_P(WavIntegroTest, RiconosceUnWavCheQtPuoFinireDiLeggere) {
    QTemporaryDir cartella;
    const std::filesystem::path file = QDir(cartella.path()).filesystemPath() / "cue.wav";
    // The unnamed stream closes at the semicolon, so every byte is in the file before wavIntegro
    // opens it.
    std::ofstream(file, std::ios::binary) << GetParam().contenuto;
    EXPECT_EQ(wavIntegro(file), GetParam().integro);
}

const std::string dati = blocco("data", std::string(200, '\x10'));

// The cuts fall inside a block: 30 bytes leave 10 of the 16 in "fmt ", after 12 of RIFF header and
// 8 of block header; 100 bytes leave 56 of the 200 samples' bytes, which start at 44.
INSTANTIATE_TEST_SUITE_P(
    Contenuti, WavIntegroTest,
    ::testing::Values(
        CasoWav{"completo", riff(fmt + dati), true},
        CasoWav{"blocco_in_piu_prima_dei_dati", riff(fmt + blocco("LIST", "INFOx") + dati), true},
        CasoWav{"dati_dispari_con_riempimento", riff(fmt + blocco("data", "abc")), true},
        CasoWav{"vuoto", "", false},
        CasoWav{"testo", "non sono un suono, sono un file di testo\n", false},
        CasoWav{"riff_ma_non_wave", "RIFF" + le32(4) + "AVI " + fmt + dati, false},
        CasoWav{"solo_intestazione", riff(""), false},
        CasoWav{"formato_troncato", riff(fmt).substr(0, 30), false},
        CasoWav{"senza_formato", riff(dati), false}, CasoWav{"senza_dati", riff(fmt), false},
        CasoWav{"dati_vuoti", riff(fmt + blocco("data", "")), false},
        CasoWav{"dati_troncati", riff(fmt + dati).substr(0, 100), false},
        CasoWav{"dimensione_enorme", riff(fmt) + "data" + le32(0xffffffff) + "xy", false}),
    [](const auto& info) { return info.param.nome; });

TEST(WavIntegroTest, SoloUnFileVeroPuoEsserlo) {
    QTemporaryDir cartella;
    const std::filesystem::path qui = QDir(cartella.path()).filesystemPath();
    EXPECT_FALSE(wavIntegro(qui / "manca.wav"));
    EXPECT_FALSE(wavIntegro(qui));
    // Reading a FIFO would wait for a writer that never comes.
    ASSERT_EQ(::mkfifo((qui / "fifo.wav").c_str(), 0600), 0);
    EXPECT_FALSE(wavIntegro(qui / "fifo.wav"));
}

} // namespace
} // namespace gridolo
