#include "RiproduttoreQt.h"

#include "WavIntegro.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>

namespace gridolo {

namespace {

const QUrl avviso(QStringLiteral("qrc:/gridolo/avviso.wav"));

QUrl urlDi(const std::filesystem::path& wav) {
    return QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(wav.native())));
}

} // namespace

RiproduttoreQt::RiproduttoreQt(QObject* parent) : QObject(parent) {}

RiproduttoreQt::~RiproduttoreQt() = default;

void RiproduttoreQt::riproduci(const std::filesystem::path& wav) {
    suona(wavIntegro(wav) ? urlDi(wav) : avviso);
}

void RiproduttoreQt::riproduciAvviso() {
    suona(avviso);
}

void RiproduttoreQt::suona(const QUrl& sorgente) {
    QSoundEffect* e = effetto();
    if (e == nullptr) {
        return;
    }
    // Qt keeps a sample while its source stays set, and setting the same source again is
    // a no-op: clearing it first makes Qt read the file afresh.
    e->setSource(QUrl());
    e->setSource(sorgente);
    e->play();
}

QSoundEffect* RiproduttoreQt::effetto() {
    // Without a server Qt has already said so once on the console; stay quiet.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        return nullptr;
    }
    if (effetto_ == nullptr) {
        effetto_ = new QSoundEffect(QMediaDevices::defaultAudioOutput(), this);
        // Queued: the effect is not re-sourced from inside its own signal, and a cue asked
        // for in between wins over the alert.
        connect(effetto_, &QSoundEffect::statusChanged, this, &RiproduttoreQt::suErrore,
                Qt::QueuedConnection);
    }
    return effetto_;
}

// Qt reports the encodings it cannot decode: the alert stands in for those too.
void RiproduttoreQt::suErrore() {
    if (effetto_->status() == QSoundEffect::Error && effetto_->source() != avviso) {
        suona(avviso);
    }
}

} // namespace gridolo
