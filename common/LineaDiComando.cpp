// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/LineaDiComando.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTranslator>
#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

namespace gridolo {

namespace {

// Parses a command line and turns help, version and usage errors into a UscitaSubito, which
// rispondi() prints and reduces to an exit status. leggi() and leggiSoloTesto() both keep the
// Italian translator installed for the length of the call, parse, then ask aiutoOVersione(); an
// empty optional means the program goes on. They differ on a failed parse: leggi() reports it
// before looking for help or version, leggiSoloTesto() looks for them regardless.
constexpr int usoSbagliato = 2;

// The few texts the parser writes itself, in Italian. Qt's catalogue for them may not be
// installed, and the programs speak only Italian.
class TestiDelParser final : public QTranslator {
public:
    QString translate(const char* contesto, const char* testo, const char*, int) const override {
        if (std::strcmp(contesto, "QCommandLineParser") != 0) {
            // A null string tells Qt that this translator has no answer, so the lookup moves on to
            // the others and at last to the source text.
            return {};
        }
        // The left column must match the parser's source strings exactly, `%1` included, since
        // they are compared whole.
        static constexpr std::array<std::array<const char*, 2>, 3> tabella{{
            {"Options:", "Opzioni:"},
            {"Missing value after '%1'.", "manca il valore dopo %1"},
            {"Unexpected value after '%1'.", "%1 non vuole un valore"},
        }};
        for (const auto& [inglese, italiano] : tabella) {
            if (std::strcmp(testo, inglese) == 0) {
                return QString::fromUtf8(italiano);
            }
        }
        return {};
    }
    // No catalogue file is ever loaded here, so the base class would report itself empty in spite
    // of the table.
    bool isEmpty() const override { return false; }
};

// Qt's parser writes its few texts through the application's translators.
class TestiInItaliano {
public:
    TestiInItaliano() { QCoreApplication::installTranslator(&testi_); }
    ~TestiInItaliano() { QCoreApplication::removeTranslator(&testi_); }
    TestiInItaliano(const TestiInItaliano&) = delete;
    TestiInItaliano& operator=(const TestiInItaliano&) = delete;

private:
    TestiDelParser testi_;
};

// A one-letter name takes one dash, a longer one two: "x" gives "-x", "livello" gives "--livello".
QString trattini(const QString& nome) {
    return (nome.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nome;
}

} // namespace

int rispondi(const UscitaSubito& uscita, const QString& programma) {
    const QString testo =
        uscita.stato == 0 ? uscita.testo : programma + QStringLiteral(": ") + uscita.testo;
    // The version and help texts may already end their last line, while error texts usually don't:
    // the newline is added only where it is missing.
    QTextStream(uscita.stato == 0 ? stdout : stderr)
        << testo << (testo.endsWith(u'\n') ? "" : "\n");
    return uscita.stato;
}

LineaDiComando::LineaDiComando(QString programma, const QString& descrizione,
                               const QList<QCommandLineOption>& opzioni)
    : programma_(std::move(programma)), aiuto_({QStringLiteral("h"), QStringLiteral("help")},
                                               QStringLiteral("Mostra questo aiuto ed esce.")),
      versione_({QStringLiteral("v"), QStringLiteral("version")},
                QStringLiteral("Mostra la versione ed esce.")) {
    parser_.setApplicationDescription(descrizione);
    parser_.addOptions(opzioni);
    // Added after the program's own options, so the help lists these two last.
    parser_.addOptions({aiuto_, versione_});
}

UscitaSubito LineaDiComando::errore(const QString& testo) {
    return {usoSbagliato, testo};
}

std::optional<UscitaSubito> LineaDiComando::leggiSoloTesto(const QStringList& argomenti) {
    const TestiInItaliano testi;
    // The result is ignored because a failed parse still records the options it did recognise, so
    // --help is found beside unknown ones.
    parser_.parse(argomenti);
    return aiutoOVersione();
}

std::optional<UscitaSubito> LineaDiComando::leggi(const QStringList& argomenti) {
    const TestiInItaliano testi;
    if (!parser_.parse(argomenti)) {
        const QStringList sconosciute = parser_.unknownOptionNames();
        // Unknown options are worded here, as the translator's table has no entry for them; only
        // the first is named. Other failures use the parser's own text.
        if (!sconosciute.isEmpty()) {
            return errore(QStringLiteral("opzione sconosciuta %1 (--help le elenca tutte)")
                              .arg(trattini(sconosciute.first())));
        }
        return errore(parser_.errorText());
    }
    return aiutoOVersione();
}

// Must run after a parse and while the caller's translator is installed, since helpText() looks up
// its "Options:" heading. With both -h and -v given, help wins.
std::optional<UscitaSubito> LineaDiComando::aiutoOVersione() const {
    if (parser_.isSet(aiuto_)) {
        // The usage line by hand: the parser's names the program by the path it was run as.
        QString testo = parser_.helpText();
        // Only the text before the first newline is replaced, so the description and the option
        // list below it stay.
        testo.replace(0, testo.indexOf(u'\n'), QStringLiteral("Uso: %1 [opzioni]").arg(programma_));
        return UscitaSubito{0, testo};
    }
    if (parser_.isSet(versione_)) {
        return UscitaSubito{
            0, QStringLiteral("%1 %2\n").arg(programma_, QCoreApplication::applicationVersion())};
    }
    return std::nullopt;
}

} // namespace gridolo
