#pragma once

#include "Riproduttore.h"

#include <QObject>
#include <QUrl>

class QSoundEffect;

namespace gridolo {

// Plays the cues through one QSoundEffect on the default output, so a new cue cuts off
// the old one. The effect and its connection to the sound server are made at the first
// cue, not at start-up.
class RiproduttoreQt final : public QObject, public Riproduttore {
    Q_OBJECT
public:
    explicit RiproduttoreQt(QObject* parent = nullptr);
    ~RiproduttoreQt() override;

    void riproduci(const std::filesystem::path& wav) override;
    void riproduciAvviso() override;

private:
    void suona(const QUrl& sorgente);
    QSoundEffect* effetto();
    void suErrore();

    QSoundEffect* effetto_ = nullptr;
};

} // namespace gridolo
