#include "RiproduttoreQt.h"

#include "CampioniWav.h"
#include "WavIntegro.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

namespace gridolo {

namespace {

std::optional<CampioniWav> decodifica(const QString& file) {
    QFile sorgente(file);
    if (!sorgente.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return decodificaWav(sorgente);
}

std::optional<CampioniWav> avviso() {
    return decodifica(QStringLiteral(":/gridolo/avviso.wav"));
}

// What the stream holds ahead: the most of an old cue heard after a new one is asked for.
// Asked much lower, Qt's stream stops feeding itself; the server grants a little less.
constexpr qint64 attesaUs = 100'000;

} // namespace

RiproduttoreQt::RiproduttoreQt(QObject* parent) : QObject(parent) {}

RiproduttoreQt::~RiproduttoreQt() = default;

void RiproduttoreQt::riproduci(const std::filesystem::path& wav) {
    if (!serverRaggiungibile()) {
        return;
    }
    // Reading a FIFO or a device would block, so only a whole WAV file is opened.
    std::optional<CampioniWav> cue;
    if (wavIntegro(wav)) {
        cue = decodifica(QFile::decodeName(QByteArray::fromStdString(wav.native())));
    }
    if (!cue) {
        cue = avviso();
    }
    if (cue) {
        suona(*cue);
    }
}

void RiproduttoreQt::riproduciAvviso() {
    if (!serverRaggiungibile()) {
        return;
    }
    if (const auto cue = avviso()) {
        suona(*cue);
    }
}

// Without a server Qt has already said so once on the console; stay quiet.
bool RiproduttoreQt::serverRaggiungibile() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void RiproduttoreQt::suona(const CampioniWav& cue) {
    // Every stream opened and closed costs memory that is never given back, so one
    // stream stays open and plays every cue; only a cue in another format needs a new one.
    if (uscita_ && (uscita_->format() != cue.formato || uscita_->state() == QAudio::StoppedState)) {
        uscita_.reset();
    }
    // The stream reads the buffer on this thread, so swapping the samples here cuts off the
    // old cue once the little the stream already holds has sounded.
    campioni_.close();
    campioni_.setData(cue.campioni);
    campioni_.open(QIODevice::ReadOnly);
    if (!uscita_) {
        uscita_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), cue.formato);
        uscita_->setBufferSize(static_cast<qsizetype>(cue.formato.bytesForDuration(attesaUs)));
        uscita_->start(&campioni_);
    } else if (uscita_->state() == QAudio::IdleState) {
        // Having run dry, the stream reads no more until it is woken.
        uscita_->suspend();
        uscita_->resume();
    }
}

} // namespace gridolo
