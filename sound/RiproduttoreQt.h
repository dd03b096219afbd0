#pragma once

#include "Riproduttore.h"

#include <QBuffer>
#include <QObject>
#include <memory>

class QAudioSink;

namespace gridolo {

struct CampioniWav;

// Plays the cues through one audio stream on the default output, so a new cue cuts off
// the old one. The file is decoded here and its samples handed over from memory; the
// stream and the connection to the sound server are made at the first cue, not at
// start-up.
class RiproduttoreQt final : public QObject, public Riproduttore {
    Q_OBJECT
public:
    explicit RiproduttoreQt(QObject* parent = nullptr);
    ~RiproduttoreQt() override;

    void riproduci(const std::filesystem::path& wav) override;
    void riproduciAvviso() override;

private:
    void suona(const CampioniWav& cue);
    static bool serverRaggiungibile();

    // Declared first so that the stream, which reads from it, goes first.
    QBuffer campioni_;
    std::unique_ptr<QAudioSink> uscita_;
};

} // namespace gridolo
