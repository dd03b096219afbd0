// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// gridolo-schede: a booklet of the game's boards for a class, as a PDF.
#include "engine/FonteSeminata.h"
#include "print/StampantePredefinita.h"
#include "schede/LavoroLibretto.h"
#include "schede/Libretto.h"
#include "schede/Opzioni.h"
#include "schede/SchedeInArrivo.h"
#include "schede/ScritturaPdf.h"

#include <QGuiApplication>
#include <QTextStream>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int fallito = 1;

void aCapo(std::FILE* dove, const QString& testo) {
    QTextStream(dove) << testo << (testo.endsWith(u'\n') ? "" : "\n");
}

QString quanteSchede(qsizetype quante) {
    return quante == 1 ? QStringLiteral("1 scheda") : QStringLiteral("%1 schede").arg(quante);
}

int errore(const QString& testo) {
    return gridolo::rispondi({fallito, testo}, QStringLiteral("gridolo-schede"));
}

// Qt's notes about the session (no runtime folder, say) are no business of the teacher's,
// whose standard error carries one line when something fails. Grave ones still show, and
// all of them when QT_LOGGING_RULES asks for them.
void soloGravi(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) {
        std::fputs(qPrintable(qFormatLogMessage(tipo, contesto, testo) + u'\n'), stderr);
    }
}

// Through the game's print layer: the print server is talked to on its worker, within its
// time bound, and its answer is what the teacher reads.
int stampa(gridolo::Libretto libretto, std::optional<QPageSize::PageSizeId> formato) {
    const auto schede = libretto.schede.size();
    const auto seme = libretto.seme;
    gridolo::StampantePredefinita stampante;
    std::optional<QString> problema;
    QObject::connect(&stampante, &gridolo::Stampante::esito, qApp,
                     [&problema](const std::optional<QString>& errore) {
                         problema = errore;
                         QCoreApplication::quit();
                     });
    stampante.accoda(std::make_unique<gridolo::LavoroLibretto>(std::move(libretto), formato));
    QGuiApplication::exec();
    int stato = 0;
    if (problema) {
        stato = errore(*problema);
    } else {
        aCapo(stdout, QStringLiteral("Seme: %1\nAlla stampante predefinita: %2.")
                          .arg(seme)
                          .arg(quanteSchede(schede)));
    }
    // A worker stuck on a server that does not answer cannot be joined, nor the state it
    // is inside of torn down under it: after a short while the program leaves as it is.
    if (!stampante.fermaEntro(std::chrono::steady_clock::now() + std::chrono::milliseconds(400))) {
        std::fflush(nullptr);
        std::_Exit(stato);
    }
    return stato;
}

} // namespace

int main(int argc, char** argv) {
    // The tool opens no window, so it needs no display: fonts and pages work offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
        qInstallMessageHandler(soloGravi);
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("gridolo-schede"));
    QGuiApplication::setApplicationVersion(QStringLiteral(GRIDOLO_VERSIONE));

    const auto letto = gridolo::leggiOpzioni(QGuiApplication::arguments());
    if (const auto* subito = std::get_if<gridolo::UscitaSubito>(&letto)) {
        return gridolo::rispondi(*subito, QGuiApplication::applicationName());
    }
    const auto& opzioni = std::get<gridolo::OpzioniSchede>(letto);

    const std::uint64_t seme = opzioni.seme.value_or(gridolo::semeDallOrologio());
    gridolo::FonteSeminata fonte(seme);
    gridolo::Libretto libretto{
        .schede = std::vector<gridolo::Scheda>(static_cast<std::size_t>(opzioni.schede)),
        .seme = seme,
        .soluzioni = opzioni.soluzioni,
        .livello = opzioni.livello,
    };
    // The boards are made while the pages are drawn, each just ahead of its page.
    const gridolo::SchedeInArrivo arrivo(libretto.schede, fonte, *opzioni.livello);
    if (opzioni.stampa) {
        arrivo.attendiTutte();
        return stampa(std::move(libretto), opzioni.formato);
    }
    const QByteArray pdf = gridolo::librettoPdf(libretto, opzioni.formato.value_or(QPageSize::A4),
                                                [&arrivo](std::size_t i) { arrivo.attendi(i); });
    if (const auto problema = gridolo::scriviFile(opzioni.uscita, pdf, opzioni.sovrascrivi)) {
        return errore(*problema);
    }
    aCapo(stdout, QStringLiteral("Seme: %1\n%2 in \"%3\".")
                      .arg(seme)
                      .arg(quanteSchede(opzioni.schede))
                      .arg(opzioni.uscita));
    return 0;
}
