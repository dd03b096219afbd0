// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/RiproduttoreCanberra.h"

#include "common/LibreriaAlBisogno.h"
#include "sound/WavIntegro.h"

#include <QFile>
#include <canberra.h>
#include <sys/mman.h>
#include <unistd.h>

namespace gridolo {

namespace {

// The one stream id: cancelling it stops whatever cue is playing.
constexpr std::uint32_t idCue = 1;

// Loaded on the first cue, so the library and the sound server's client stay off the
// start-up path. Without it the cues are silent.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_set_driver) setDriver = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;
    decltype(&ca_context_play) play = nullptr;

    // All of them or none, as canberra() gives them.
    bool pronta() const { return create != nullptr; }
};

const Canberra& canberra() {
    static const Canberra libreria = [] {
        Canberra c;
        LibreriaAlBisogno so("canberra", 0);
        so.risolvi(c.create, "ca_context_create")
            .risolvi(c.setDriver, "ca_context_set_driver")
            .risolvi(c.changeProps, "ca_context_change_props")
            .risolvi(c.open, "ca_context_open")
            .risolvi(c.destroy, "ca_context_destroy")
            .risolvi(c.cancel, "ca_context_cancel")
            .risolvi(c.play, "ca_context_play");
        return so.tutte() ? c : Canberra{};
    }();
    return libreria;
}

// The alert lives in the program, so it sounds without the cue folder; the library reads
// only files, so it gets a file in memory that nobody has to clean up.
const std::string& fileAvviso() {
    static const std::string file = []() -> std::string {
        QFile risorsa(QStringLiteral(":/gridolo/avviso.wav"));
        if (!risorsa.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QByteArray dati = risorsa.readAll();
        const int fd = memfd_create("gridolo-avviso", MFD_CLOEXEC);
        if (fd < 0) {
            return {};
        }
        if (write(fd, dati.constData(), static_cast<std::size_t>(dati.size())) != dati.size()) {
            close(fd);
            return {};
        }
        return "/proc/self/fd/" + std::to_string(fd);
    }();
    return file;
}

} // namespace

RiproduttoreCanberra::~RiproduttoreCanberra() {
    chiudi();
}

void RiproduttoreCanberra::riproduci(const std::filesystem::path& wav) {
    // The library reads a broken file as far as it goes and says nothing afterwards, so
    // the file is checked whole first.
    if (!wavIntegro(wav) || !suona(wav.native())) {
        riproduciAvviso();
    }
}

void RiproduttoreCanberra::riproduciAvviso() {
    suona(fileAvviso());
}

bool RiproduttoreCanberra::suona(const std::string& file) {
    ca_context* c = contesto();
    if (c == nullptr || file.empty()) {
        return true; // nothing to hear it on: no alert either
    }
    const Canberra& ca = canberra();
    ca.cancel(c, idCue);
    // Never from the server's sample cache: the file is read afresh at every cue. A game's
    // sounds, not the desktop's: the volume for alerts, often low or muted, is not theirs.
    return ca.play(c, idCue, CA_PROP_MEDIA_FILENAME, file.c_str(), CA_PROP_CANBERRA_CACHE_CONTROL,
                   "never", CA_PROP_MEDIA_ROLE, "game", nullptr) == CA_SUCCESS;
}

ca_context* RiproduttoreCanberra::contesto() {
    const Canberra& ca = canberra();
    if (contesto_ != nullptr || !ca.pronta()) {
        return contesto_;
    }
    if (ca.create(&contesto_) != CA_SUCCESS) {
        contesto_ = nullptr;
        return nullptr;
    }
    // The server's volume control lists the game by its own name.
    ca.changeProps(contesto_, CA_PROP_APPLICATION_NAME, "Gridolo", nullptr);
    if (ca.setDriver(contesto_, "pulse") != CA_SUCCESS || ca.open(contesto_) != CA_SUCCESS) {
        chiudi();
    }
    return contesto_;
}

void RiproduttoreCanberra::chiudi() {
    if (contesto_ != nullptr) {
        canberra().destroy(contesto_);
        contesto_ = nullptr;
    }
}

} // namespace gridolo
