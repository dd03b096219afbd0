#include "CampioniWav.h"

#include <QWaveDecoder>

namespace gridolo {

std::optional<CampioniWav> decodificaWav(QIODevice& sorgente) {
    // A file or a resource is all there at once, so the decoder reads the header on open.
    QWaveDecoder wav(&sorgente);
    if (!wav.open(QIODevice::ReadOnly) || !wav.audioFormat().isValid()) {
        return std::nullopt;
    }
    CampioniWav letto{wav.audioFormat(), wav.readAll()};
    if (letto.campioni.isEmpty()) {
        return std::nullopt;
    }
    return letto;
}

} // namespace gridolo
