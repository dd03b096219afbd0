// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

// The design's facts that the page's scripts must be handed and never hold: the game's and
// the booklet's words, the counts and sizes of the board and of the booklet's grids, and
// the controls' names. One JSON object on standard output.
#include "disegno/NomiAccessibili.h"
#include "disegno/Parole.h"
#include "disegno/TabellaControlli.h"
#include "engine/Celle.h"
#include "foglio/FoglioLibretto.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cstdio>

int main() {
    using namespace gridolo;
    QJsonArray parole;
    for (const char* p : {parole::giusto,       parole::sbagliato,   parole::numeroNonValido,
                          parole::titoloAvvisi, parole::nuovoSchema, parole::punteggio,
                          parole::nascosto,     testoTitolo,         testoNomeData,
                          testoSchema,          testoPiede,          testoSoluzioni,
                          testoColonnaSchema,   testoColonnaNumero,  testoColonnaSegno,
                          testoStato,           parolaSchema,        parolaSchemi,
                          parolaPagina,         parolaPagine}) {
        parole.append(QString::fromUtf8(p));
    }
    parole.append(annuncioEsito(QStringLiteral("%1"), QStringLiteral("%2")));
    const QJsonArray numeri{lato,          celleNumero,  celleSegno,      schedeAPagina,
                            schedeInLargo, schedeInAlto, colonneSoluzioni};
    QSet<QString> nomi;
    for (const Controllo& c : controlliForm1()) {
        nomi.insert(QString::fromLatin1(c.nome));
    }
    const QJsonObject fatti{{"parole", parole},
                            {"numeri", numeri},
                            {"controlli", QJsonArray::fromStringList(nomi.values())}};
    std::fputs(QJsonDocument(fatti).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
