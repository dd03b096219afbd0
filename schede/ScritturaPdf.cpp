// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schede/ScritturaPdf.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cerrno>
#include <unistd.h>

namespace gridolo {

namespace {

QString perErrno(int numero, const QString& percorso) {
    switch (numero) {
    case ENOSPC:
    // A used-up quota is told in the same words as a full disk.
    case EDQUOT:
        return QStringLiteral("il disco è pieno: \"%1\" non è stato scritto").arg(percorso);
    case EFBIG:
        return QStringLiteral("il file è troppo grande per il disco: \"%1\" non è stato scritto")
            .arg(percorso);
    default:
        return QStringLiteral("errore del disco durante la scrittura: \"%1\" non è stato scritto")
            .arg(percorso);
    }
}

// Straight to the temporary file, so a full disk is told by its own error number.
std::optional<int> scriviTutto(int descrittore, const QByteArray& contenuto) {
    const char* dati = contenuto.constData();
    qsizetype resta = contenuto.size();
    while (resta > 0) {
        const ssize_t scritti = ::write(descrittore, dati, static_cast<size_t>(resta));
        if (scritti < 0) {
            // A signal came before any byte was written, so the same call is simply made again.
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // write() may take only part of the data: of 1000 bytes it may accept 600, and the next
        // turn sends the last 400.
        dati += scritti;
        resta -= scritti;
    }
    // Some disks only say they are full when the data leaves the cache.
    if (::fsync(descrittore) != 0 && errno != EINVAL) {
        // EINVAL is let through above because it means the file does not support syncing, not that
        // data was lost.
        return errno;
    }
    return std::nullopt;
}

} // namespace

QByteArray librettoPdf(const Libretto& libretto, QPageSize::PageSizeId formato,
                       const AttesaScheda& pronta) {
    QByteArray pdf;
    QBuffer uscita(&pdf);
    uscita.open(QIODevice::WriteOnly);
    {
        // The block ends the painter, then the writer, before the bytes are returned: the PDF is
        // complete only once painting has ended.
        QPdfWriter scrittore(&uscita);
        // Set before the painter begins, so that the first page has this layout too.
        scrittore.setPageLayout(paginaLibretto(QPageSize(formato)));
        scrittore.setTitle(titoloLibretto(libretto));
        scrittore.setCreator(QStringLiteral("gridolo-schede"));
        QPainter pittore(&scrittore);
        disegnaLibretto(pittore, scrittore, libretto, pronta);
    }
    return pdf;
}

std::optional<QString> scriviFile(const QString& percorso, const QByteArray& contenuto,
                                  bool sovrascrivi) {
    const QFileInfo file(percorso);
    if (file.isDir()) {
        return QStringLiteral("\"%1\" è una cartella: dai il nome di un file con --uscita")
            .arg(percorso);
    }
    // A dangling link counts too: writing through it would make a file somewhere else.
    if ((file.exists() || file.isSymLink()) && !sovrascrivi) {
        return QStringLiteral("il file \"%1\" esiste già: scegli un altro nome con --uscita "
                              "o aggiungi --sovrascrivi")
            .arg(percorso);
    }
    // The absolute path makes a bare file name refer to the current folder; the message below
    // shows the folder as it was given.
    const QFileInfo cartella(file.absolutePath());
    if (!cartella.isDir()) {
        return QStringLiteral("la cartella \"%1\" non esiste")
            .arg(QDir::toNativeSeparators(file.path()));
    }
    QSaveFile salvataggio(percorso);
    if (!salvataggio.open(QIODevice::WriteOnly)) {
        return QStringLiteral("non si può scrivere nella cartella \"%1\"")
            .arg(QDir::toNativeSeparators(file.path()));
    }
    // The bytes go through the descriptor, past the buffer of QSaveFile, which still owns the
    // temporary file and its renaming.
    if (const auto errore = scriviTutto(salvataggio.handle(), contenuto)) {
        // After this the temporary file is dropped and whatever stood at `percorso` stays as it
        // was.
        salvataggio.cancelWriting();
        return perErrno(*errore, percorso);
    }
    // Only here does the file take its final name, replacing an old one if there is any.
    if (!salvataggio.commit()) {
        return QStringLiteral("non è stato possibile dare il nome \"%1\" al file scritto")
            .arg(percorso);
    }
    return std::nullopt;
}

} // namespace gridolo
