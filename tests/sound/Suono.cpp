// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sound/Suono.h"

#include <QAudioFormat>
#include <QFile>
#include <QWaveDecoder>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace gridolo::test {

namespace {

// Measures where a sound is audible and moves sounds to and from WAV files. Every measurement
// rests on this threshold test: primoUdibile() searches forwards, campioniDopoLUltimoUdibile()
// backwards, and trattoUdibile() joins the two into seconds. A sound with no audible sample gives
// an empty result rather than a zero, so callers can tell silence from a sound at the very start.
bool udibile(std::int16_t campione) {
    return std::abs(campione) >= sogliaUdibile;
}

// How many samples follow the last audible one; none if no sample is audible.
std::optional<std::size_t> campioniDopoLUltimoUdibile(const Suono& suono) {
    const auto& c = suono.campioni;
    const auto ultimo = std::find_if(c.rbegin(), c.rend(), udibile);
    if (ultimo == c.rend()) {
        return std::nullopt;
    }
    // Counted from the end: for samples 0, 500, 0, 0 the result is 2.
    return static_cast<std::size_t>(ultimo - c.rbegin());
}

} // namespace

std::optional<std::size_t> primoUdibile(const Suono& suono, std::size_t da) {
    const auto& c = suono.campioni;
    // A start past the end is cut to the end, so the search covers nothing and finds nothing.
    const auto primo = std::find_if(c.begin() + static_cast<std::ptrdiff_t>(std::min(da, c.size())),
                                    c.end(), udibile);
    if (primo == c.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(primo - c.begin());
}

std::optional<Tratto> trattoUdibile(const Suono& suono) {
    const auto primo = primoUdibile(suono);
    if (!primo) {
        return std::nullopt;
    }
    // An audible sample was found above, so the count from the end exists too. The end lies one
    // past the last audible sample: 0, 500, 0, 0 gives 4 - 2 = 2, with the start at 1, a stretch
    // one sample long.
    const auto fine = static_cast<double>(suono.campioni.size() - *campioniDopoLUltimoUdibile(suono));
    return Tratto{static_cast<double>(*primo) / suono.frequenza, fine / suono.frequenza};
}

std::optional<double> silenzioFinale(const Suono& suono) {
    const auto dopo = campioniDopoLUltimoUdibile(suono);
    if (!dopo) {
        return std::nullopt;
    }
    return static_cast<double>(*dopo) / suono.frequenza;
}

Suono leggiWav(const QString& file) {
    QFile sorgente(file);
    if (!sorgente.open(QIODevice::ReadOnly)) {
        return {};
    }
    QWaveDecoder wav(&sorgente);
    if (!wav.open(QIODevice::ReadOnly) || wav.audioFormat().channelCount() != 1 ||
        wav.audioFormat().sampleFormat() != QAudioFormat::Int16) {
        // A rate of 0 and no samples mark the rejected file; callers can test either.
        return {};
    }
    const QByteArray dati = wav.readAll();
    // The division drops an odd last byte: 5 bytes make 2 samples, and only 4 bytes are copied.
    Suono suono{wav.audioFormat().sampleRate(), std::vector<std::int16_t>(dati.size() / 2)};
    std::copy_n(dati.constData(), suono.campioni.size() * 2,
                reinterpret_cast<char*>(suono.campioni.data()));
    return suono;
}

bool scriviWav(const QString& file, const Suono& suono) {
    QFile destinazione(file);
    if (!destinazione.open(QIODevice::WriteOnly)) {
        return false;
    }
    QAudioFormat formato;
    formato.setSampleRate(suono.frequenza);
    formato.setChannelCount(1);
    formato.setSampleFormat(QAudioFormat::Int16);
    QWaveDecoder wav(&destinazione, formato);
    const auto byte = static_cast<qint64>(suono.campioni.size() * 2);
    // A partial write counts as a failure.
    if (!wav.open(QIODevice::WriteOnly) ||
        wav.write(reinterpret_cast<const char*>(suono.campioni.data()), byte) != byte) {
        return false;
    }
    wav.close(); // writes the data length into the header
    // Checked after close(), so that an error while completing the header counts as well.
    return destinazione.error() == QFileDevice::NoError;
}

Suono tono(double secondi, double hz, int frequenza) {
    // Any fraction of a sample is cut off; 0.5 s at 22050 Hz gives 11025 samples.
    Suono suono{frequenza,
                std::vector<std::int16_t>(static_cast<std::size_t>(secondi * frequenza))};
    for (std::size_t i = 0; i < suono.campioni.size(); ++i) {
        // The peak of 8000 is about 24 times sogliaUdibile. At 440 Hz and 22050 Hz the first
        // sample is 0 and the second already 1000, so the audible stretch starts almost at once.
        suono.campioni[i] = static_cast<std::int16_t>(
            8000 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / frequenza));
    }
    return suono;
}

} // namespace gridolo::test
