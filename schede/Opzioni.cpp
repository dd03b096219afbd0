// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schede/Opzioni.h"

#include "schede/RegoleOpzioni.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>
#include <array>
#include <cstring>

namespace gridolo {

namespace {

constexpr int usoSbagliato = 2;

// The few texts the parser writes itself, in Italian. Qt's catalogue for them may not be
// installed, and the tool speaks only Italian.
class TestiDelParser final : public QTranslator {
public:
    QString translate(const char* contesto, const char* testo, const char*, int) const override {
        if (std::strcmp(contesto, "QCommandLineParser") != 0) {
            return {};
        }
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
    bool isEmpty() const override { return false; }
};

UscitaSubito errore(const QString& testo) {
    return {usoSbagliato, testo};
}

// The shared rule's words after the option's name.
UscitaSubito errore(const QString& opzione, const std::string& regola) {
    return errore(opzione + u' ' + QString::fromStdString(regola));
}

QString trattini(const QString& nome) {
    return (nome.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nome;
}

} // namespace

std::variant<OpzioniSchede, UscitaSubito> leggiOpzioni(const QStringList& argomenti) {
    TestiDelParser testi;
    QCoreApplication::installTranslator(&testi);
    struct Togli {
        TestiDelParser& t;
        ~Togli() { QCoreApplication::removeTranslator(&t); }
    } togli{testi};

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Scrive un libretto PDF di schemi di Gridolo da stampare per la classe:\n"
                       "quattro schemi a pagina, ognuno con un numero e un segno da trovare,\n"
                       "e in fondo le soluzioni."));
    const QCommandLineOption schede(
        {QStringLiteral("n"), QStringLiteral("schede")},
        QStringLiteral("Quanti schemi, da 1 a %1 (8 se non si dice).").arg(schedeAlPiu),
        QStringLiteral("N"));
    const QCommandLineOption uscita(
        {QStringLiteral("o"), QStringLiteral("uscita")},
        QStringLiteral("Il file da scrivere (schede-gridolo.pdf nella cartella corrente)."),
        QStringLiteral("FILE"));
    const QCommandLineOption formato(QStringLiteral("formato"),
                                     QStringLiteral("Il formato della carta, A4 o Letter. Se non "
                                                    "si dice, A4, o con --stampa quello della "
                                                    "stampante."),
                                     QStringLiteral("A4|Letter"));
    const QCommandLineOption seme(
        QStringLiteral("seme"),
        QStringLiteral("Un numero intero: con lo stesso seme escono gli stessi schemi. Senza, "
                       "il seme si prende dall'orologio; è scritto in fondo a ogni pagina."),
        QStringLiteral("S"));
    const QCommandLineOption senzaSoluzioni(QStringLiteral("senza-soluzioni"),
                                            QStringLiteral("Non aggiunge le pagine delle "
                                                           "soluzioni."));
    const QCommandLineOption sovrascrivi(QStringLiteral("sovrascrivi"),
                                         QStringLiteral("Sostituisce il file se esiste già."));
    const QCommandLineOption stampa(
        QStringLiteral("stampa"),
        QStringLiteral("Manda il libretto alla stampante predefinita invece di scrivere un file."));
    const QCommandLineOption aiuto({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Mostra questo aiuto ed esce."));
    const QCommandLineOption versione({QStringLiteral("v"), QStringLiteral("version")},
                                      QStringLiteral("Mostra la versione ed esce."));
    parser.addOptions(
        {schede, uscita, formato, seme, senzaSoluzioni, sovrascrivi, stampa, aiuto, versione});

    if (!parser.parse(argomenti)) {
        const QStringList sconosciute = parser.unknownOptionNames();
        if (!sconosciute.isEmpty()) {
            return errore(QStringLiteral("opzione sconosciuta %1 (--help le elenca tutte)")
                              .arg(trattini(sconosciute.first())));
        }
        return errore(parser.errorText());
    }
    if (parser.isSet(aiuto)) {
        // The usage line by hand: the parser's names the program by the path it was run as.
        QString testo = parser.helpText();
        testo.replace(0, testo.indexOf(u'\n'),
                      QStringLiteral("Uso: %1 [opzioni]").arg(QCoreApplication::applicationName()));
        return UscitaSubito{0, testo};
    }
    if (parser.isSet(versione)) {
        return UscitaSubito{0,
                            QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                          QCoreApplication::applicationVersion())};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return errore(QStringLiteral("argomento inatteso \"%1\" (il file si dà con --uscita)")
                          .arg(parser.positionalArguments().first()));
    }

    OpzioniSchede opzioni;
    if (parser.isSet(schede)) {
        const std::string testo = parser.value(schede).toStdString();
        const auto n = leggiSchede(testo);
        if (!n) {
            return errore(QStringLiteral("--schede"), regolaSchede(testo));
        }
        opzioni.schede = *n;
    }
    if (parser.isSet(uscita)) {
        opzioni.uscita = parser.value(uscita);
        if (opzioni.uscita.isEmpty()) {
            return errore(QStringLiteral("--uscita vuole il nome di un file"));
        }
    }
    if (parser.isSet(formato)) {
        const std::string testo = parser.value(formato).toStdString();
        const auto letto = leggiFormato(testo);
        if (!letto) {
            return errore(QStringLiteral("--formato"), regolaFormato(testo));
        }
        opzioni.formato = *letto == Formato::A4 ? QPageSize::A4 : QPageSize::Letter;
    }
    if (parser.isSet(seme)) {
        const std::string testo = parser.value(seme).toStdString();
        opzioni.seme = leggiSeme(testo);
        if (!opzioni.seme) {
            return errore(QStringLiteral("--seme"), regolaSeme(testo));
        }
    }
    opzioni.soluzioni = !parser.isSet(senzaSoluzioni);
    opzioni.sovrascrivi = parser.isSet(sovrascrivi);
    opzioni.stampa = parser.isSet(stampa);
    if (opzioni.stampa && (parser.isSet(uscita) || opzioni.sovrascrivi)) {
        return errore(QStringLiteral("--stampa non scrive file: non va con --uscita né con "
                                     "--sovrascrivi"));
    }
    return opzioni;
}

} // namespace gridolo
