#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <optional>

class QIODevice;

namespace gridolo {

// A WAV's samples in the form the sound server takes them.
struct CampioniWav {
    QAudioFormat formato;
    QByteArray campioni;
};

// Decodes the WAV that `sorgente` holds; nothing for a file Qt cannot decode, such as a
// compressed encoding.
std::optional<CampioniWav> decodificaWav(QIODevice& sorgente);

} // namespace gridolo
