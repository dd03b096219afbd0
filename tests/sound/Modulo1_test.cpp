// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/Modulo1.h"
#include "tests/sound/UndiciCue.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gridolo {
namespace {

using test::Cue;
using test::undiciCue;

// Writes down what the module asked to play; "avviso" stands for the default alert.
class RiproduttoreAnnotato final : public Riproduttore {
public:
    void riproduci(const std::filesystem::path& wav) override { richieste.push_back(wav.native()); }
    void riproduciAvviso() override { richieste.push_back("avviso"); }

    std::vector<std::string> richieste;
};

struct Cartella {
    std::string nome;
    std::string percorso;
    std::string prefisso; // what every cue path starts with
};

class PercorsiCue : public ::testing::TestWithParam<Cartella> {};

TEST_P(PercorsiCue, OgniCueSuonaIlSuoFileSottoLaCartellaDelProgramma) {
    RiproduttoreAnnotato riproduttore;
    Modulo1 modulo(riproduttore, GetParam().percorso);
    for (const Cue& cue : undiciCue) {
        cue.suona(modulo);
    }
    ASSERT_EQ(riproduttore.richieste.size(), undiciCue.size());
    for (std::size_t i = 0; i < undiciCue.size(); ++i) {
        EXPECT_EQ(riproduttore.richieste[i], GetParam().prefisso + undiciCue[i].file)
            << undiciCue[i].nome;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cartelle, PercorsiCue,
    ::testing::Values(Cartella{"radice", "/", "/"},
                      Cartella{"installata", "/usr/lib/gridolo", "/usr/lib/gridolo/"},
                      Cartella{"con_barra_finale", "/opt/gridolo/", "/opt/gridolo/"},
                      Cartella{"spazi_e_accenti", "/home/Niccolò/Giochi di città/Gridolo è qui",
                               "/home/Niccolò/Giochi di città/Gridolo è qui/"}),
    [](const auto& info) { return info.param.nome; });

// -1 and -2 would give the digits "/" and "." if the variant were not checked.
class VarianteFuoriDalleCinque : public ::testing::TestWithParam<int> {};

TEST_P(VarianteFuoriDalleCinque, SuonaLAvvisoSenzaFormareUnPercorso) {
    RiproduttoreAnnotato riproduttore;
    Modulo1 modulo(riproduttore, "/opt/gridolo");
    modulo.suonaBene(GetParam());
    modulo.suonaSbaglio(GetParam());
    EXPECT_EQ(riproduttore.richieste, (std::vector<std::string>{"avviso", "avviso"}));
    EXPECT_FALSE(Modulo1::percorsoBene("/opt/gridolo", GetParam()));
    EXPECT_FALSE(Modulo1::percorsoSbaglio("/opt/gridolo", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Varianti, VarianteFuoriDalleCinque,
                         ::testing::Values(0, 6, -1, -2, 10, 15, 50, INT_MIN, INT_MAX));

// Off, not a cue reaches the playback layer, not even the alert for a bad variant; on
// again, the next one does.
TEST(SuoniSpenti, NessunCueFinoAllaRiaccensione) {
    RiproduttoreAnnotato riproduttore;
    Modulo1 modulo(riproduttore, "/opt/gridolo");
    modulo.accendi(false);
    for (const Cue& cue : undiciCue) {
        cue.suona(modulo);
    }
    modulo.suonaBene(0);
    EXPECT_TRUE(riproduttore.richieste.empty());
    modulo.accendi(true);
    modulo.suonaLegno();
    EXPECT_EQ(riproduttore.richieste,
              (std::vector<std::string>{"/opt/gridolo/files/sounds/legno.wav"}));
}

} // namespace
} // namespace gridolo
