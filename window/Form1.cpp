// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Form1.h"

#include "disegno/ControlliSchema.h"
#include "disegno/Coperture.h"
#include "disegno/NomiAccessibili.h"
#include "disegno/Parole.h"
#include "disegno/Ruoli.h"
#include "disegno/SegnoMostrato.h"
#include "disegno/TabellaControlli.h"
#include "engine/Risposta.h"
#include "engine/SchemaLivello.h"
#include "engine/Turno.h"
#include "window/Accessibilita.h"
#include "window/AreaAccessibile.h"
#include "window/CostruzioneControlli.h"
#include "window/Etichetta.h"
#include "window/FiguraSvg.h"
#include "window/FotoFoglio.h"
#include "window/LetturaNumero.h"
#include "window/PulsanteImmagine.h"
#include "window/Scala.h"
#include "window/VistaScalabile.h"

#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>
#include <memory>
#include <vector>

namespace gridolo {

Form1::Form1(FonteCasuale& fonte, Modulo1& suoni, Stampante& stampante, const Livello& livello,
             QWidget* parent)
    : QMainWindow(parent), fonte_(fonte), suoni_(suoni), stampante_(stampante), livello_(&livello) {
    const DescrizioneForm& form = descrizioneForm1();
    setObjectName(QStringLiteral("Form1"));
    // Done as the first events are handled, while the window manager puts the window up:
    // the icon, drawn meanwhile and no part of the first frame, is set, and the fonts of
    // the controls' texts are loaded, which the first paint would wait for otherwise.
    QTimer::singleShot(0, this,
                       [this, icona = std::make_shared<std::future<QIcon>>(
                                  iconaSvg(QString::fromLatin1(form.icona)))] {
                           setWindowIcon(icona->get());
                           preparaTesti(area());
                       });
    // The menu bar and the client view paint every pixel of the window: no fill of the
    // whole window under them first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    installaAreaAccessibile();
    auto* area = new QWidget(this);
    area->setObjectName(nomeAreaClient());
    QPalette tavolozza = area->palette();
    tavolozza.setColor(QPalette::Window, QColor(form.sfondo));
    area->setPalette(tavolozza);
    area->setAutoFillBackground(true);
    creaControlli(*area);
    vista_ = new VistaScalabile(area, this);
    setCentralWidget(vista_);
    collegaControlli();
    connect(vista_, &VistaScalabile::scalata, this, &Form1::riponiCoperture);

    // A global menu bar may drop an entry that has no sub-entries: keep it in the window.
    menuBar()->setNativeMenuBar(false);
    mnusttampa = menuBar()->addAction(QString::fromUtf8(form.voceMenu));
    mnusttampa->setObjectName(QStringLiteral("mnusttampa"));
    connect(mnusttampa, &QAction::triggered, this, &Form1::mnusttampa_Click);
    creaMenuLivello();
    creaMenuOpzioni();
    connect(nuovo, &QAbstractButton::clicked, this, &Form1::nuovo_Click);
    connect(INVIO, &QAbstractButton::clicked, this, &Form1::INVIO_Click);
    // Enter in either answer box presses INVIO.
    for (QLineEdit* casella : {Text1, Combo1->lineEdit()}) {
        connect(casella, &QLineEdit::returnPressed, this, &Form1::invioDaTastiera);
    }
    // Told once the answer comes, over the whole window, whatever the child does meanwhile.
    connect(&stampante_, &Stampante::esito, this, [this](const std::optional<QString>& errore) {
        if (errore) {
            avvisa(*errore);
        }
    });

    setTabOrder(Text1, Combo1);
    setTabOrder(Combo1, INVIO);
    setTabOrder(INVIO, nuovo);
    Text1->setFocus();

    const QSize client = dimensioneArea(1);
    resize(client.width(), client.height() + menuBar()->sizeHint().height());

    Form1_Load();
}

QWidget& Form1::area() const {
    return vista_->area();
}

void Form1::creaMenuLivello() {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(voci::menuLivello));
    menu->setObjectName(QStringLiteral("mnulivello"));
    auto* gruppo = new QActionGroup(menu);
    for (const Livello& l : livelli()) {
        QAction* voce = menu->addAction(QString::fromUtf8(l.voce));
        voce->setObjectName(QStringLiteral("mnulivello_") + QString::fromLatin1(l.chiave));
        voce->setCheckable(true);
        voce->setChecked(&l == livello_);
        gruppo->addAction(voce);
        connect(voce, &QAction::triggered, this, [this, &l] { scegliLivello(l); });
    }
}

// A level chosen is a new turn at once, so no board of the old level is left to answer;
// the score goes on.
void Form1::scegliLivello(const Livello& livello) {
    livello_ = &livello;
    mostraLivello();
    // Said once, the level with the new board, as one announcement.
    nuovoTurno();
    annuncia(area(), QString::fromUtf8(parole::livello) + u' ' + QString::fromUtf8(livello_->voce) +
                         QStringLiteral(". ") + annuncioNuovoSchema());
}

// The caption names any level but the third class's, whose window stays as it always was,
// and the sign box offers only the level's signs: none where the number alone is the answer.
void Form1::mostraLivello() {
    const QString titolo = QString::fromUtf8(descrizioneForm1().titolo);
    setWindowTitle(livello_ == &livelloPredefinito()
                       ? titolo
                       : titolo + QStringLiteral(" – ") + QString::fromUtf8(parole::livello) +
                             u' ' + QString::fromUtf8(livello_->voce));
    const QString scritto = Combo1->currentText();
    Combo1->clear();
    for (const Numero codice : livello_->operazioni) {
        Combo1->addItem(QString::fromUtf8(simboloOperazione(codice)));
    }
    Combo1->setEditText(scritto);
    Combo1->setEnabled(livello_->copreSegno);
    Combo1->setAccessibleDescription(QString());
}

void Form1::creaMenuOpzioni() {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(voci::menuOpzioni));
    menu->setObjectName(QStringLiteral("mnuOpzioni"));
    const auto voce = [&](const char* testo, const char* nome, const QList<QKeySequence>& tasti) {
        QAction* a = menu->addAction(QString::fromUtf8(testo));
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcuts(tasti);
        // The window's own keys, whichever box has the focus.
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    mnuSchermoIntero = voce(voci::schermoIntero, "mnuSchermoIntero", {Qt::Key_F11});
    mnuSchermoIntero->setCheckable(true);
    connect(mnuSchermoIntero, &QAction::triggered, this, [this](bool pieno) {
        setWindowState(pieno ? windowState() | Qt::WindowFullScreen
                             : windowState() & ~Qt::WindowFullScreen);
    });
    // Escape comes back too, but only from full screen: elsewhere it is the boxes' key.
    auto* esci = new QShortcut(Qt::Key_Escape, this);
    esci->setEnabled(false);
    connect(mnuSchermoIntero, &QAction::toggled, esci, &QShortcut::setEnabled);
    connect(esci, &QShortcut::activated, mnuSchermoIntero, &QAction::trigger);

    // The keypad's keys and the plus without Shift too, as browsers take them.
    QAction* piu = voce(voci::ingrandisci, "mnuIngrandisci",
                        {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal),
                         QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)});
    QAction* meno = voce(voci::rimpicciolisci, "mnuRimpicciolisci",
                         {QKeySequence::ZoomOut,
                          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)});
    QAction* normale = voce(voci::dimensioneNormale, "mnuDimensioneNormale",
                            {QKeySequence(Qt::CTRL | Qt::Key_0),
                             QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)});
    connect(piu, &QAction::triggered, vista_, &VistaScalabile::ingrandisci);
    connect(meno, &QAction::triggered, vista_, &VistaScalabile::rimpicciolisci);
    connect(normale, &QAction::triggered, vista_, &VistaScalabile::dimensioneNormale);
    // Filling the screen, the design fits it: the steps wait for the window.
    for (QAction* passo : {piu, meno, normale}) {
        connect(mnuSchermoIntero, &QAction::toggled, passo, &QAction::setDisabled);
    }

    menu->addSeparator();
    mnuSuoni = voce(voci::suoni, "mnuSuoni", {});
    mnuSuoni->setCheckable(true);
    mnuSuoni->setChecked(suoni_.acceso());
    connect(mnuSuoni, &QAction::toggled, this, [this](bool acceso) { suoni_.accendi(acceso); });
}

void Form1::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange) {
        const bool pieno = isFullScreen();
        mnuSchermoIntero->setChecked(pieno);
        vista_->adattaAllaVista(pieno);
    }
}

void Form1::riponiCoperture() {
    if (!coperte_) {
        return;
    }
    for (const Copertura& c : coperture) {
        trovaControllo(area(), c.copertura)
            .move(
                posata(c, *coperte_)
                    ? trovaControllo(area(), c.cella, cellaCoperta(c, *coperte_)).pos()
                    : inPixel(controlloDellaTabella(c.copertura).posto, vista_->scala()).topLeft());
    }
}

void Form1::collegaControlli() {
    const QWidget& area = this->area();
    nuovo = &trovaControllo<PulsanteImmagine>(area, ruolo::nuovo);
    INVIO = &trovaControllo<PulsanteImmagine>(area, ruolo::invio);
    Combo1 = &trovaControllo<QComboBox>(area, ruolo::casellaSegno);
    Text1 = &trovaControllo<QLineEdit>(area, ruolo::casellaNumero);
    Label10 = &trovaControllo<Etichetta>(area, ruolo::legendaSegno);
    Label9 = &trovaControllo<Etichetta>(area, ruolo::legendaNumero);
    Label8 = &trovaControllo<Etichetta>(area, ruolo::didascaliaPunteggio);
    Label7 = &trovaControllo<Etichetta>(area, ruolo::punteggio);
    Label6 = &trovaControllo<Etichetta>(area, ruolo::esito);
    for (int j = 0; j < celleSegno; ++j) {
        Label2[j] = &trovaControllo<Etichetta>(area, ruolo::cellaSegno, j);
    }
    for (int k = 0; k < celleNumero; ++k) {
        Label1[k] = &trovaControllo<Etichetta>(area, ruolo::cellaNumero, k);
    }
}

void Form1::Form1_Load() {
    mostraLivello();
    generaSchema(schema_, fonte_, *livello_);
    Text1->setText(QString());
    punteggio = 0;
    Label8->hide();
    Label7->hide();
    Label7->setAccessibleName(nomePunteggio(QString::number(punteggio)));
    mostraSchema();
    INVIO->setEnabled(false);
    // Until the first turn the number box tells a child who cannot see the board waiting.
    Text1->setAccessibleDescription(QString::fromUtf8(parole::comeCominciare));
    nominaControlli(area());
    aggiornaNomiCelle(area());
}

void Form1::mostraSchema() {
    for (int k = 0; k < celleNumero; ++k) {
        Label1[k]->scrivi(QString::number(numeroDellaCella(schema_, k)));
    }
    for (int j = 0; j < celleSegno; ++j) {
        Label2[j]->scrivi(segnoMostrato(segnoDellaCella(schema_, j)));
    }
}

void Form1::nuovo_Click() {
    nuovoTurno();
    annuncia(area(), annuncioNuovoSchema());
}

void Form1::nuovoTurno() {
    suoni_.suonaLegno();
    // Cleared before the focus comes, so the box is not said with it.
    Text1->setAccessibleDescription(QString());
    Text1->setText(QString());
    Text1->setFocus();
    generaSchema(schema_, fonte_, *livello_);
    Label6->scrivi(QString());
    Label9->scrivi(QString());
    Label10->scrivi(QString());
    mostraSchema();
    coperte_ = pescaNascosti(fonte_, schema_, *livello_);
    riponiCoperture();
    INVIO->setEnabled(true);
    aggiornaNomiCelle(area());
}

void Form1::INVIO_Click() {
    const std::optional<Esito> esito =
        rispondi(leggiNumero(Text1->text(), QLocale()), Combo1->currentText().toStdString(),
                 schema_, *coperte_, punteggio, fonte_);
    if (!esito) {
        avvisa(QString::fromUtf8(parole::numeroNonValido));
        return;
    }
    if (esito->giusto) {
        suoni_.suonaBene(esito->variante);
        Label6->scrivi(QString::fromUtf8(parole::giusto));
    } else {
        suoni_.suonaSbaglio(esito->variante);
        Label6->scrivi(QString::fromUtf8(parole::sbagliato));
    }
    punteggio = esito->punteggio;
    Label8->show();
    Label7->scrivi(QString::number(punteggio));
    Label7->setAccessibleName(nomePunteggio(QString::number(punteggio)));
    Label7->show();
    annuncia(area(), annuncioEsito(Label6->text(), Label7->text()));
}

// Before the first turn, when INVIO is disabled, Enter says how to begin: a child who
// cannot see the board would otherwise hear nothing at all.
void Form1::invioDaTastiera() {
    if (INVIO->isEnabled()) {
        INVIO->click();
    } else {
        annuncia(area(), QString::fromUtf8(parole::comeCominciare));
    }
}

void Form1::mnusttampa_Click() {
    Combo1->clear();
    Combo1->clearEditText();
    // With no entries left to pick, the box says how the sign goes in.
    Combo1->setAccessibleDescription(QString::fromUtf8(parole::segnoDaScrivere));
    std::vector<QWidget*> nonStampati;
    for (const char* nome : fuoriDalFoglio()) {
        nonStampati.push_back(&trovaControllo(area(), nome));
    }
    for (QWidget* w : nonStampati) {
        w->hide();
    }
    // The sheet has the design's true size whatever the zoom: the controls go back to it
    // for the picture, all before the window paints again.
    const double scala = vista_->scala();
    if (scala != 1) {
        disponiControlli(area(), 1);
        riponiCoperture();
    }
    // The picture is all the printer needs: the print server is talked to elsewhere, so
    // the window is whole again at once.
    Foglio foglio = fotografaFoglio(area());
    if (scala != 1) {
        disponiControlli(area(), scala);
        riponiCoperture();
    }
    for (QWidget* w : nonStampati) {
        w->show();
    }
    stampante_.stampa(std::move(foglio));
    // However the printing was asked for, the child goes on in the number box.
    Text1->setFocus();
}

void Form1::avvisa(const QString& testo) {
    QMessageBox(QMessageBox::NoIcon, QString::fromUtf8(parole::titoloAvvisi), testo,
                QMessageBox::Ok, this)
        .exec();
    // Back where the child types the answer again, not on whatever opened the box.
    Text1->setFocus();
}

} // namespace gridolo
