// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

namespace gridolo {

// The run ends before the program does its work: help or version (status 0, text for
// standard output) or a usage error (status 2, one line for standard error).
struct UscitaSubito {
    int stato;
    QString testo;
};

// Writes the answer where it belongs, an error after the program's name; returns its status.
int rispondi(const UscitaSubito& uscita, const QString& programma);

// A command-line parser that answers in Italian: -h/--help, -v/--version, unknown options
// and missing values, with the usage line naming the program, not the path it was run as.
class LineaDiComando {
public:
    LineaDiComando(QString programma, const QString& descrizione,
                   const QList<QCommandLineOption>& opzioni);

    // Reads the arguments, the program's name first: an answer when the run ends here.
    std::optional<UscitaSubito> leggi(const QStringList& argomenti);
    // Help or version if asked for, whatever else the line holds (options of Qt's own,
    // read later by the application object, say).
    std::optional<UscitaSubito> leggiSoloTesto(const QStringList& argomenti);

    const QCommandLineParser& letta() const { return parser_; }

    // A usage error of the program's own, after its option's name.
    static UscitaSubito errore(const QString& testo);

private:
    std::optional<UscitaSubito> aiutoOVersione() const;

    QString programma_;
    QCommandLineParser parser_;
    QCommandLineOption aiuto_;
    QCommandLineOption versione_;
};

} // namespace gridolo
