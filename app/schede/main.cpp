// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// gridolo-schede: a booklet of the game's boards for a class, as a PDF.
#include "engine/FonteSeminata.h"
#include "schede/Libretto.h"
#include "schede/Opzioni.h"
#include "schede/ScritturaPdf.h"

#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

namespace {

constexpr int fallito = 1;

void aCapo(std::FILE* dove, const QString& testo) {
    QTextStream(dove) << testo << (testo.endsWith(u'\n') ? "" : "\n");
}

int errore(const QString& testo) {
    aCapo(stderr, QStringLiteral("gridolo-schede: ") + testo);
    return fallito;
}

// Qt's notes about the session (no runtime folder, say) are no business of the teacher's,
// whose standard error carries one line when something fails. Grave ones still show.
void soloGravi(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) {
        std::fputs(qPrintable(qFormatLogMessage(tipo, contesto, testo) + u'\n'), stderr);
    }
}

} // namespace

int main(int argc, char** argv) {
    // The tool opens no window, so it needs no display: fonts and pages work offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(soloGravi);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("gridolo-schede"));
    QGuiApplication::setApplicationVersion(QStringLiteral(GRIDOLO_VERSIONE));

    const auto letto = gridolo::leggiOpzioni(QGuiApplication::arguments());
    if (const auto* subito = std::get_if<gridolo::UscitaSubito>(&letto)) {
        if (subito->stato == 0) {
            aCapo(stdout, subito->testo);
        } else {
            errore(subito->testo);
        }
        return subito->stato;
    }
    const auto& opzioni = std::get<gridolo::OpzioniSchede>(letto);

    const std::uint64_t seme = opzioni.seme.value_or(gridolo::semeDallOrologio());
    gridolo::FonteSeminata fonte(seme);
    const gridolo::Libretto libretto{
        .schede = gridolo::preparaSchede(opzioni.schede, fonte),
        .seme = seme,
        .soluzioni = opzioni.soluzioni,
    };
    if (const auto problema = gridolo::scriviFile(
            opzioni.uscita, gridolo::librettoPdf(libretto, opzioni.formato), opzioni.sovrascrivi)) {
        return errore(*problema);
    }
    aCapo(stdout, QStringLiteral("Seme: %1\n%2 schede in \"%3\".")
                      .arg(seme)
                      .arg(opzioni.schede)
                      .arg(opzioni.uscita));
    return 0;
}
