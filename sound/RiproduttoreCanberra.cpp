// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/RiproduttoreCanberra.h"

#include "common/LibreriaAlBisogno.h"
#include "sound/RegistroSuono.h"
#include "sound/WavIntegro.h"

#include <QFile>
#include <canberra.h>
#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace gridolo {

namespace {

// The one stream id: cancelling it stops whatever cue is playing.
constexpr std::uint32_t idCue = 1;

// A cue asked for while the worker has waited this long on the server is worth a word.
constexpr auto attesaDaDire = std::chrono::seconds(2);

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
    decltype(&ca_strerror) strerror = nullptr;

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
            .risolvi(c.play, "ca_context_play")
            .risolvi(c.strerror, "ca_strerror");
        if (!so.tutte()) {
            qCWarning(registroSuono)
                << "The sound library (libcanberra.so.0) was not found: the cues are silent.";
            return Canberra{};
        }
        return c;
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

// The library's context and the connection to the server: used by the worker alone.
class RiproduttoreCanberra::Contesto {
public:
    ~Contesto() { chiudi(); }

    void riproduci(const std::filesystem::path& wav) {
        if (contesto() == nullptr) {
            return; // nothing to hear it on: no alert either
        }
        // The library reads a broken file as far as it goes and says nothing afterwards,
        // so the file is checked whole first.
        if (!wavIntegro(wav)) {
            qCWarning(registroSuono).nospace()
                << "The cue " << wav.c_str() << " is missing or not a whole WAV file: "
                << "the alert sounds instead.";
            riproduciAvviso();
            return;
        }
        if (const int errore = suona(wav.native()); errore != CA_SUCCESS) {
            qCWarning(registroSuono).nospace()
                << "The cue " << wav.c_str() << " did not play (" << canberra().strerror(errore)
                << "): the alert sounds instead.";
            riproduciAvviso();
        }
    }

    void riproduciAvviso() {
        if (contesto() == nullptr || fileAvviso().empty()) {
            return;
        }
        if (const int errore = suona(fileAvviso()); errore != CA_SUCCESS) {
            qCWarning(registroSuono) << "The alert did not play:" << canberra().strerror(errore);
        }
    }

private:
    int suona(const std::string& file) {
        const Canberra& ca = canberra();
        ca.cancel(contesto_, idCue);
        // Never from the server's sample cache: the file is read afresh at every cue. A
        // game's sounds, not the desktop's: the volume for alerts, often low or muted, is
        // not theirs.
        return ca.play(contesto_, idCue, CA_PROP_MEDIA_FILENAME, file.c_str(),
                       CA_PROP_CANBERRA_CACHE_CONTROL, "never", CA_PROP_MEDIA_ROLE, "game",
                       nullptr);
    }

    // The context, connected; none while there is no library or no server.
    ca_context* contesto() {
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
        int errore = ca.setDriver(contesto_, "pulse");
        if (errore == CA_SUCCESS) {
            errore = ca.open(contesto_);
        }
        if (errore != CA_SUCCESS) {
            // Said once until a server is found again: without one every cue would say it.
            if (!senzaServer_) {
                qCWarning(registroSuono).nospace() << "No sound server (" << ca.strerror(errore)
                                                   << "): the cues are silent until one answers.";
            }
            senzaServer_ = true;
            chiudi();
            return nullptr;
        }
        senzaServer_ = false;
        return contesto_;
    }

    void chiudi() {
        if (contesto_ != nullptr) {
            canberra().destroy(contesto_);
            contesto_ = nullptr;
        }
    }

    ca_context* contesto_ = nullptr;
    bool senzaServer_ = false;
};

RiproduttoreCanberra::RiproduttoreCanberra()
    : contesto_(std::make_shared<Contesto>()),
      lavoratore_("gridolo-suono", Lavoratore::Attesa::SoloUltimo) {}

RiproduttoreCanberra::~RiproduttoreCanberra() = default;

void RiproduttoreCanberra::riproduci(const std::filesystem::path& wav) {
    affida([contesto = contesto_, wav] { contesto->riproduci(wav); });
}

void RiproduttoreCanberra::riproduciAvviso() {
    affida([contesto = contesto_] { contesto->riproduciAvviso(); });
}

bool RiproduttoreCanberra::fermaEntro(Lavoratore::Orologio::time_point scadenza) {
    return lavoratore_.fermaEntro(scadenza);
}

void RiproduttoreCanberra::affida(Lavoratore::Compito compito) {
    const auto occupato = lavoratore_.occupatoDa();
    if (occupato >= attesaDaDire && !dettoCheNonRisponde_) {
        qCWarning(registroSuono).nospace()
            << "The sound server has not answered for "
            << std::chrono::duration_cast<std::chrono::seconds>(occupato).count()
            << " s: only the latest cue will sound once it does.";
    }
    dettoCheNonRisponde_ = occupato >= attesaDaDire;
    lavoratore_.affida(std::move(compito));
}

} // namespace gridolo
