// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later


// The cue files the build puts beside the executables.
#include "sound/CartellaProgramma.h"
#include "sound/WavIntegro.h"
#include "tests/sound/Suono.h"
#include "tests/sound/UndiciCue.h"

#include <QFile>
#include <gtest/gtest.h>
#include <set>

namespace gridolo {
namespace {

// Checks the cue files as data, without playing them. Each one listed in undiciCue must pass
// wavIntegro(), stay within the size and length limits and decode through leggiWav() to something
// audible; a last test compares the decoded samples of them all.
class FileDelCue : public ::testing::TestWithParam<test::Cue> {};

TEST_P(FileDelCue, EUnCueBreveMonoA16Bit) {
    const std::filesystem::path file = cartellaProgramma() / GetParam().file;
    ASSERT_TRUE(wavIntegro(file)) << file;
    // At 44100 Hz this is the tighter limit: 102400 bytes hold about 1.16 s of mono 16-bit sound.
    EXPECT_LE(std::filesystem::file_size(file), 100u * 1024);
    const test::Suono suono = test::leggiWav(QFile::decodeName(file.c_str()));
    // leggiWav() leaves the rate at 0 for a file it rejects; stopping here also avoids dividing by
    // it below.
    ASSERT_GT(suono.frequenza, 0) << "not 16-bit mono PCM";
    EXPECT_LE(static_cast<double>(suono.campioni.size()) / suono.frequenza, 1.5);
    EXPECT_TRUE(test::trattoUdibile(suono)) << "silent";
}

INSTANTIATE_TEST_SUITE_P(Cue, FileDelCue, ::testing::ValuesIn(test::undiciCue),
                         [](const auto& info) { return info.param.nome; });

TEST(FileDeiCue, SonoTuttiDiversi) {
    std::set<std::vector<std::int16_t>> diversi;
    for (const test::Cue& cue : test::undiciCue) {
        // The set compares samples, not headers, so the same sound under two names leaves it one
        // short.
        diversi.insert(
            test::leggiWav(QFile::decodeName((cartellaProgramma() / cue.file).c_str())).campioni);
    }
    EXPECT_EQ(diversi.size(), test::undiciCue.size());
}

} // namespace
} // namespace gridolo
