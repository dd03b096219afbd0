// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/schede/ProgrammaSchede.h"

#include "disegno/SegnoMostrato.h"

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace gridolo::test {

namespace {

QString pdftotext(const QStringList& argomenti) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argomenti);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Parola {
    QString testo;
    int inizio, fine; // character columns of the layout
};

std::vector<Parola> parole(const QString& riga) {
    static const QRegularExpression parola(QStringLiteral("\\S+"));
    std::vector<Parola> trovate;
    for (const auto& m : parola.globalMatch(riga)) {
        // The board draws its minus as U+2212; the sign it stands for is "-".
        trovate.push_back({QString::fromStdString(valoreDelSegno(m.captured())),
                           static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedEnd())});
    }
    return trovate;
}

bool eSegno(const QString& t) {
    return t == u"+" || t == u"-" || t == u"×";
}

} // namespace

Esito esegui(const QStringList& argomenti, const QString& cartella) {
    QProcess p;
    p.setWorkingDirectory(cartella);
    p.start(QStringLiteral(GRIDOLO_SCHEDE), argomenti);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QStringList testoPagine(const QString& pdf) {
    QStringList pagine =
        pdftotext({QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\f');
    if (!pagine.isEmpty() && pagine.last().trimmed().isEmpty()) {
        pagine.removeLast();
    }
    return pagine;
}

QString testoRitaglio(const QString& pdf, int pagina, int x, int y, int larghezza, int altezza) {
    const QString n = QString::number(pagina);
    // A fixed pitch of 3 points a character keeps the columns where the page has them.
    return pdftotext({QStringLiteral("-layout"), QStringLiteral("-fixed"), QStringLiteral("3"),
                      QStringLiteral("-f"), n, QStringLiteral("-l"), n, QStringLiteral("-x"),
                      QString::number(x), QStringLiteral("-y"), QString::number(y),
                      QStringLiteral("-W"), QString::number(larghezza), QStringLiteral("-H"),
                      QString::number(altezza), pdf, QStringLiteral("-")});
}

// The board's lines under its title: three rows of numbers with their row signs, and the
// column signs between the first two. Numbers are right-aligned in their columns, so a
// column is told by where its numbers end; a column's sign lies nearest to that.
std::optional<SchemaLetto> leggiSchema(const QString& testo) {
    static const QRegularExpression titolo(QStringLiteral("Schema\\s+(\\d+)"));
    const QStringList righe = testo.split(u'\n');
    SchemaLetto letto;
    std::vector<std::vector<Parola>> righeNumeri;
    std::vector<Parola> segniColonne;
    bool dentro = false;
    for (const QString& riga : righe) {
        if (const auto m = titolo.match(riga); m.hasMatch()) {
            letto.numero = m.captured(1).toInt();
            dentro = true;
            continue;
        }
        const auto p = parole(riga);
        // The footer and the name line are not the board's.
        const bool delloSchema = std::ranges::all_of(p, [](const Parola& w) {
            bool numero = false;
            w.testo.toInt(&numero);
            return numero || eSegno(w.testo);
        });
        if (!dentro || p.empty() || !delloSchema) {
            continue;
        }
        if (std::ranges::all_of(p, [](const Parola& w) { return eSegno(w.testo); })) {
            segniColonne = p;
        } else {
            righeNumeri.push_back(p);
        }
    }
    if (!dentro || righeNumeri.size() != 3) {
        return std::nullopt;
    }
    std::vector<int> fini;
    for (const auto& riga : righeNumeri) {
        for (const Parola& w : riga) {
            if (!eSegno(w.testo)) {
                fini.push_back(w.fine);
            }
        }
    }
    std::ranges::sort(fini);
    std::vector<int> colonne; // where each column's numbers end
    for (int f : fini) {
        if (colonne.empty() || f - colonne.back() > 10) {
            colonne.push_back(f);
        }
    }
    if (colonne.size() != 3) {
        return std::nullopt;
    }
    const auto colonna = [&colonne](int posizione) {
        return static_cast<int>(
            std::ranges::min_element(colonne, {},
                                     [posizione](int c) { return std::abs(c - posizione); }) -
            colonne.begin());
    };
    for (int r = 0; r < 3; ++r) {
        for (const Parola& w : righeNumeri[r]) {
            if (eSegno(w.testo)) {
                letto.segni[r] = w.testo;
            } else {
                letto.numeri[3 * r + colonna(w.fine)] = w.testo.toInt();
            }
        }
    }
    for (const Parola& w : segniColonne) {
        letto.segni[3 + colonna(w.fine)] = w.testo;
    }
    return letto;
}

std::vector<Soluzione> leggiSoluzioni(const QString& testo) {
    // No sign where the level covers none: then the next row's "Schema" follows.
    static const QRegularExpression voce(
        QStringLiteral("Schema (\\d+)\\s+(\\d+)(?:[ \\t]+([+×-]))?"));
    std::vector<Soluzione> soluzioni;
    for (const auto& m : voce.globalMatch(testo)) {
        soluzioni.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3)});
    }
    return soluzioni;
}

} // namespace gridolo::test
