// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/pianta/Modello.h"

#include "web/pianta/Comuni.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>

namespace gridolo {
namespace {

// Turns a page template into a finished page and saves it with its companion files. The filler
// cuts the developers' note out of the template, matches placeholders and values against each
// other in both directions, substitutes in one pass, then uses the note's lists to check the
// result. The tool's main runs it between reading and saving, so a template that fails a check
// leaves nothing written.
const QRegularExpression segnaposto(QStringLiteral("@([A-Z_]+)@"));
// The lazy group ends at the first @-->, and the newline after it is part of the match, so cutting
// the note leaves no blank line behind.
const QRegularExpression nota(QStringLiteral("<!--@(.*?)@-->\\n"),
                              QRegularExpression::DotMatchesEverythingOption);

// The words after "etichetta:" on the note's lines.
QStringList elencati(const QString& testoNota, const QString& etichetta) {
    // The label enters the pattern unescaped, so it must hold no regex characters. Lines with the
    // same label add up: "id: a b" and a later "id: c" give a, b, c.
    const QRegularExpression riga(QStringLiteral("^\\s*%1:(.*)$").arg(etichetta),
                                  QRegularExpression::MultilineOption);
    QStringList voci;
    for (const auto& m : riga.globalMatch(testoNota)) {
        voci << m.captured(1).split(u' ', Qt::SkipEmptyParts);
    }
    return voci;
}

} // namespace

std::optional<QString> riempi(const QString& modello, const Segnaposti& valori, QString& errore) {
    const auto trovata = nota.match(modello);
    if (!trovata.hasMatch()) {
        errore = QStringLiteral("no note <!--@ ... @--> with the ids and data-* keys");
        return std::nullopt;
    }
    QString pagina = modello;
    pagina.remove(trovata.capturedStart(), trovata.capturedLength());
    // All placeholders of the template are looked up in it as written, before any text
    // goes in, so a value that holds @...@ is never taken for one.
    for (const auto& m : segnaposto.globalMatch(pagina)) {
        if (!valori.contains(m.captured(1))) {
            errore = QStringLiteral("%1 is left without a value").arg(m.captured());
            return std::nullopt;
        }
    }
    // The reverse check: a value that the template has no use for is an error too.
    for (const auto& [nome, valore] : valori) {
        if (!pagina.contains(u'@' + nome + u'@')) {
            errore = QStringLiteral("no placeholder @%1@").arg(nome);
            return std::nullopt;
        }
    }
    // Offsets refer to the unfilled page, which stays unchanged while the copy grows. For "a@X@b"
    // with X = "1", the match spans 1 to 4: "a" and "1" go in, then "b" from offset 4.
    QString riempita;
    qsizetype da = 0;
    for (const auto& m : segnaposto.globalMatch(pagina)) {
        riempita += QStringView(pagina).mid(da, m.capturedStart() - da);
        riempita += valori.at(m.captured(1));
        da = m.capturedEnd();
    }
    riempita += QStringView(pagina).mid(da);
    // Searched in the filled page, so ids brought in by values count. The leading space keeps
    // data-id="..." from passing as an id.
    for (const QString& id : elencati(trovata.captured(1), QStringLiteral("id"))) {
        if (!riempita.contains(QStringLiteral(" id=\"%1\"").arg(id))) {
            errore = QStringLiteral("no element with the id %1").arg(id);
            return std::nullopt;
        }
    }
    for (const QString& chiave : elencati(trovata.captured(1), QStringLiteral("data"))) {
        // The =" right after the key keeps a longer key that starts the same from matching.
        if (!riempita.contains(QStringLiteral(" data-%1=\"").arg(chiave))) {
            errore = QStringLiteral("no data-%1").arg(chiave);
            return std::nullopt;
        }
    }
    return riempita;
}

int scriviPagina(int argc, char** argv, const QString& pagina, const Segnaposti& valori,
                 const FileScritti& altri) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TEMPLATE OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const auto modello = leggi(QString::fromLocal8Bit(argv[1]));
    if (!modello) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QString errore;
    const auto pieno = riempi(*modello, valori, errore);
    if (!pieno) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], qPrintable(errore));
        return 1;
    }
    const QDir uscita(QString::fromLocal8Bit(argv[2]));
    bool scritti = salva(uscita.filePath(pagina), *pieno);
    for (const auto& [nome, testo] : altri) {
        // After one failure the remaining files are skipped, but those already saved stay.
        scritti = scritti && salva(uscita.filePath(nome), testo);
    }
    if (!scritti) {
        std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}

} // namespace gridolo
