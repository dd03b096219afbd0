// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/print/PagineStampate.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace gridolo::test {

namespace {

// cups-pdf writes the file in place; it is whole once the trailer is there.
bool completo(const QString& pdf) {
    // The size check comes first because a shorter file would give seek a negative offset. In a
    // 1000-byte file the last 16 bytes start at 984, and trimming them lets a line end follow the
    // marker.
    QFile file(pdf);
    return file.open(QIODevice::ReadOnly) && file.size() > 16 && file.seek(file.size() - 16) &&
           file.read(16).trimmed().endsWith("%%EOF");
}

} // namespace

QImage PagineStampate::pagina(const QString& pdf, int puntiPerPollice) {
    QTemporaryDir uscita;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                    QString::number(puntiPerPollice), pdf, uscita.filePath(QStringLiteral("p"))});
    // False also when the program cannot start or takes longer than Qt's default 30 seconds.
    if (!pdftoppm.waitForFinished() || pdftoppm.exitCode() != 0) {
        return {};
    }
    // The pixels are loaded before the temporary folder goes away on return. A missing or
    // unreadable PNG stays a null image through the conversion.
    return QImage(uscita.filePath(QStringLiteral("p.png"))).convertToFormat(QImage::Format_RGB32);
}

std::optional<PagineStampate> PagineStampate::dallAmbiente() {
    const QString cartella = qEnvironmentVariable("GRIDOLO_TEST_PDF_DIR");
    if (cartella.isEmpty()) {
        return std::nullopt;
    }
    PagineStampate pagine(cartella);
    pagine.ricordaPresenti();
    return pagine;
}

QStringList PagineStampate::pdf() const {
    return cartella_.entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

void PagineStampate::ricordaPresenti() {
    const QStringList nomi = pdf();
    presenti_ = QSet<QString>(nomi.begin(), nomi.end());
}

QImage PagineStampate::prossima(int puntiPerPollice, int attesaMs) {
    // The wait covers only the arrival of the file; rendering takes its own time on top.
    const QString percorso = prossimoPdf(attesaMs);
    return percorso.isEmpty() ? QImage() : pagina(percorso, puntiPerPollice);
}

QString PagineStampate::prossimoPdf(int attesaMs) {
    const QDeadlineTimer scadenza(attesaMs);
    while (!scadenza.hasExpired()) {
        for (const QString& nome : pdf()) {
            const QString percorso = cartella_.filePath(nome);
            // An unfinished file is not remembered, so the next round looks at it again.
            if (!presenti_.contains(nome) && completo(percorso)) {
                // Remembered by bare name, as pdf() lists it, so a later call goes on to another
                // file.
                presenti_.insert(nome);
                return percorso;
            }
        }
        QThread::msleep(100);
    }
    return {};
}

} // namespace gridolo::test
