// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/StampantePredefinita.h"

#include "print/CodaCups.h"
#include "print/Impaginazione.h"
#include "print/RegistroStampa.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPromise>
#include <QTimer>
#include <atomic>

namespace gridolo {

namespace {

using Esito = std::optional<QString>;

QString nonStampato(const QString& coda) {
    return QStringLiteral("Non è stato possibile stampare su \"%1\".").arg(coda);
}

// The game's one page.
class FoglioSuCarta final : public LavoroDiStampa {
public:
    explicit FoglioSuCarta(Foglio foglio) : foglio_(std::move(foglio)) {}
    void prepara(QPrinter& stampante, const QPrinterInfo& coda) override {
        preparaCarta(stampante, coda);
    }
    void dipingi(QPainter& pittore, QPrinter& stampante) override {
        disegnaFoglio(pittore, stampante.resolution(), foglio_);
    }

private:
    Foglio foglio_;
};

// One job on its way, shared by the worker and the thread that asked.
struct InViaggio {
    std::unique_ptr<LavoroDiStampa> lavoro;
    QPromise<Esito> promessa;
    // Set by the asking thread once it has answered for the job: from then on nothing of
    // it may reach the server.
    std::atomic_bool lasciato{false};
};

// On the worker: every call here may wait on the print server.
Esito stampaSullaCoda(LavoroDiStampa& lavoro, const std::atomic_bool& lasciato) {
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (predefinita.isNull()) {
        return QStringLiteral("Non c'è una stampante predefinita: impostane una e riprova.");
    }
    const QString coda = predefinita.printerName();
    const StatoCoda stato = statoCoda(coda);
    if (!stato.trovata) {
        return nonStampato(coda);
    }
    if (stato.inPausa) {
        return QStringLiteral("La stampante \"%1\" è in pausa: riattivala e riprova.").arg(coda);
    }
    if (!stato.accettaLavori) {
        return QStringLiteral("La stampante \"%1\" non accetta lavori di stampa.").arg(coda);
    }
    const int ultimoPrima = ultimoLavoro(coda).id;

    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPrinterName(coda);
    // Qt quietly writes a PDF file when it finds no printer: that must never happen here.
    stampante.setOutputFormat(QPrinter::NativeFormat);
    stampante.setDocName(lavoro.titolo());
    lavoro.prepara(stampante, predefinita);
    // The last moment a job given up can be kept off the queue: what follows hands it over.
    if (lasciato) {
        return std::nullopt;
    }
    QPainter pittore;
    if (stampante.outputFormat() != QPrinter::NativeFormat || !pittore.begin(&stampante)) {
        return nonStampato(coda);
    }
    lavoro.dipingi(pittore, stampante);
    if (!pittore.end() || stampante.printerState() == QPrinter::Error) {
        return nonStampato(coda);
    }

    const UltimoLavoro ultimo = ultimoLavoro(coda);
    if (ultimo.id <= ultimoPrima || ultimo.fallito) {
        return QStringLiteral("La stampante \"%1\" ha rifiutato il lavoro di stampa.").arg(coda);
    }
    return std::nullopt;
}

} // namespace

StampantePredefinita::StampantePredefinita(std::chrono::milliseconds limite, QObject* parent)
    : Stampante(parent), limite_(limite),
      lavoratore_("gridolo-stampa", Lavoratore::Attesa::InFila) {}

void StampantePredefinita::stampa(Foglio foglio) {
    accoda(std::make_unique<FoglioSuCarta>(std::move(foglio)));
}

void StampantePredefinita::accoda(std::unique_ptr<LavoroDiStampa> lavoro) {
    auto viaggio = std::make_shared<InViaggio>();
    viaggio->lavoro = std::move(lavoro);

    // Whichever comes first answers for the job: the worker, or the time bound.
    auto* attesa = new QFutureWatcher<Esito>(this);
    auto* scadenza = new QTimer(attesa);
    scadenza->setSingleShot(true);
    scadenza->setTimerType(Qt::PreciseTimer);
    const auto rispondi = [this, attesa, scadenza](const Esito& errore) {
        attesa->disconnect(this);
        scadenza->disconnect(this);
        attesa->deleteLater();
        emit esito(errore);
    };
    connect(attesa, &QFutureWatcherBase::finished, this, [attesa, rispondi] {
        // Cancelled: dropped unstarted as the program ends, with nobody left to tell.
        if (attesa->isCanceled()) {
            attesa->disconnect();
            attesa->deleteLater();
            return;
        }
        rispondi(attesa->result());
    });
    connect(scadenza, &QTimer::timeout, this, [this, viaggio, rispondi] {
        viaggio->lasciato = true;
        qCWarning(registroStampa).nospace()
            << "The print server did not answer within " << limite_.count()
            << " ms: the job is given up.";
        rispondi(QStringLiteral(
            "La stampante o il suo servizio di stampa non risponde: riprova più tardi."));
    });
    attesa->setFuture(viaggio->promessa.future());
    scadenza->start(limite_);

    lavoratore_.affida([viaggio] {
        viaggio->promessa.start();
        if (!viaggio->lasciato) {
            viaggio->promessa.addResult(stampaSullaCoda(*viaggio->lavoro, viaggio->lasciato));
        }
        viaggio->promessa.finish();
    });
}

bool StampantePredefinita::fermaEntro(Lavoratore::Orologio::time_point scadenza) {
    return lavoratore_.fermaEntro(scadenza);
}

} // namespace gridolo
