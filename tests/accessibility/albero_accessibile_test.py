#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running game's accessible tree over AT-SPI, as a screen reader does.

Every control must carry an Italian name; the board cells are named by their place and
show the board's real values, except a cell under a cover, which must say "nascosto"
and nothing else. The board comes first, in reading order, each cell once, then each row
and column as its equation; a new board and every answer are announced once. Run inside a
private session bus: dbus-run-session -- THIS PROGRAM.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from bus_accessibile import (Sessione, aspetta, area_client, discendenti,  # noqa: E402
                             equazioni, errori, premi, sbaglio, soluzione)

TURNI = 6
NUMERO = re.compile(r"^Riga ([123]), colonna ([123]): (.*)$")
SEGNO = re.compile(r"^Segno della (riga|colonna) ([123]): (.*)$")
COPERTURE = ("Macchia che nasconde un numero", "Stoffa che nasconde un segno")
# Controls that show no text of their own, by role and Italian name.
NOMI_FISSI = [
    ("push button", "Nuovo"),
    ("push button", "Invio"),
    *(("filler", copertura) for copertura in COPERTURE),
    ("filler", "Linea sopra la riga dei risultati"),
    ("filler", "Linea prima della colonna dei risultati"),
    ("menu item", "Stampa il form"),
]
# Boxes and the captions that label them.
DIDASCALIE = [("text", "numero"), ("combo box", "operazione")]
# The client area's first children, as a sighted child reads the board: row 1, the
# column signs, row 2, row 3; then the rows and columns whole.
ORDINE = [
    "Riga 1, colonna 1", "Segno della riga 1", "Riga 1, colonna 2", "Riga 1, colonna 3",
    "Segno della colonna 1", "Segno della colonna 2", "Segno della colonna 3",
    "Riga 2, colonna 1", "Segno della riga 2", "Riga 2, colonna 2", "Riga 2, colonna 3",
    "Riga 3, colonna 1", "Segno della riga 3", "Riga 3, colonna 2", "Riga 3, colonna 3",
    "Riga 1", "Riga 2", "Riga 3", "Colonna 1", "Colonna 2", "Colonna 3",
]


class Tabellone:
    """The board as the accessible tree tells it."""

    def __init__(self, nodi):
        self.numeri, self.segni = {}, {}
        self.doppi = []  # places met more than once: a screen reader would read them twice
        for nodo in nodi:
            if nodo.getRoleName() != "label":
                continue
            if m := NUMERO.match(nodo.name):
                celle, posto = self.numeri, (int(m[1]), int(m[2]))
            elif m := SEGNO.match(nodo.name):
                celle, posto = self.segni, (m[1], int(m[2]))
            else:
                continue
            if posto in celle:
                self.doppi.append(posto)
            celle[posto] = (m[3], nodo)

    def nascosti(self):
        return ([p for p, (v, _) in self.numeri.items() if v == "nascosto"],
                [p for p, (v, _) in self.segni.items() if v == "nascosto"])

    def equazioni(self):
        """Each row and column as (first, sign, second, result), in values as shown."""
        n = {p: v for p, (v, _) in self.numeri.items()}
        s = {p: v for p, (v, _) in self.segni.items()}
        for i in (1, 2, 3):
            yield f"Riga {i}", n[i, 1], s["riga", i], n[i, 2], n[i, 3]
            yield f"Colonna {i}", n[1, i], s["colonna", i], n[2, i], n[3, i]


def detti(nodo):
    """Everything a screen reader can read of a node besides its name."""
    yield nodo.description
    yield from nodo.getAttributes()
    try:
        yield nodo.queryText().getText(0, -1)
    except NotImplementedError:
        pass


def riquadro(nodo, pyatspi):
    r = nodo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return r.x, r.y, r.x + r.width, r.y + r.height


def riquadri_coperture(per_nome, pyatspi):
    return [riquadro(per_nome["filler", nome], pyatspi) for nome in COPERTURE]


def si_toccano(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def controlla_tabellone(area, tab, turno, coperture, pyatspi):
    if tab.doppi:
        sbaglio(f"{turno}: the cells {tab.doppi} are in the tree more than once")
    if len(tab.numeri) != 9 or len(tab.segni) != 6:
        sbaglio(f"{turno}: {len(tab.numeri)} number cells and {len(tab.segni)} sign cells "
                "are named by their place, expected 9 and 6")
        return
    for posto, (valore, _) in tab.numeri.items():
        if valore != "nascosto" and not (valore.isdigit() and 1 <= int(valore) <= 99):
            sbaglio(f"{turno}: number cell {posto} reads {valore!r}")
    for posto, (valore, _) in tab.segni.items():
        if valore not in ("+", "-", "nascosto"):
            sbaglio(f"{turno}: sign cell {posto} reads {valore!r}")
    # The names carry the board itself: every equation in full view holds.
    for nome, a, segno, b, risultato in tab.equazioni():
        if "nascosto" not in (a, segno, b, risultato):
            atteso = int(a) + int(b) if segno == "+" else int(a) - int(b)
            if int(risultato) != atteso:
                sbaglio(f"{turno}: {nome} reads {a} {segno} {b} = {risultato}")
    # Each row and column is also told whole, as its cells read.
    dette = equazioni(area)
    for nome, *valori in tab.equazioni():
        if dette.get(nome) != tuple(valori):
            sbaglio(f"{turno}: {nome} is told as {dette.get(nome)}, its cells read {valori}")
    ordine = [n.name.split(":")[0] for n in list(area)[:len(ORDINE)]]
    if ordine != ORDINE:
        sbaglio(f"{turno}: the board is read in the order {ordine}")
    # What is said to be hidden is exactly what lies under a cover, and says nothing else.
    celle = [(p, nodo) for p, (_, nodo) in tab.numeri.items()] + \
            [(p, nodo) for p, (_, nodo) in tab.segni.items()]
    for posto, nodo in celle:
        sotto = any(si_toccano(riquadro(nodo, pyatspi), c) for c in coperture)
        detto = nodo.name.endswith(": nascosto")
        if sotto != detto:
            sbaglio(f"{turno}: cell {posto} {'is' if sotto else 'is not'} under a cover "
                    f"but is read as {nodo.name!r}")
        if detto:
            fuga = [t for t in detti(nodo) if re.search(r"\d|[+-]", t)]
            if fuga:
                sbaglio(f"{turno}: hidden cell {posto} still tells {fuga}")


class Annunci:
    """What the game announces: the names of notifications as they show."""

    def __init__(self, pyatspi):
        self.detti = []
        pyatspi.Registry.registerEventListener(self._mostrato, "object:state-changed:showing")

    def _mostrato(self, evento):
        if evento.detail1 and evento.source.getRoleName() == "notification":
            self.detti.append(evento.source.name)

    def dopo(self, azione, atteso, cosa):
        """Runs `azione` and checks that `atteso` alone is announced, and once."""
        prima = len(self.detti)
        azione()
        aspetta(5, lambda: len(self.detti) > prima)
        aspetta(0.5, lambda: False)  # a second announcement would come by now
        if self.detti[prima:] != [atteso]:
            sbaglio(f"{cosa}: announced {self.detti[prima:]}, expected [{atteso!r}]")


def rispondi(pyatspi, nodi, numero, segno):
    casella = next(n for n in nodi if n.getRoleName() == "text" and n.name == "numero")
    tendina = next(n for n in nodi if n.getRoleName() == "combo box")
    casella.queryEditableText().setTextContents(str(numero))
    next(n for n in tendina if n.getRoleName() == "text").queryEditableText() \
        .setTextContents(segno)
    premi(next(n for n in nodi if n.name == "Invio"))


def main():
    programma = sys.argv[1]
    with Sessione() as sessione:
        pyatspi = sessione.bus()
        annunci = Annunci(pyatspi)
        finestra = sessione.gioco(programma, pyatspi)
        area = area_client(finestra)
        nodi = list(discendenti(finestra))
        per_nome = {(n.getRoleName(), n.name): n for n in nodi}

        for ruolo, nome in NOMI_FISSI:
            if (ruolo, nome) not in per_nome:
                sbaglio(f"no {ruolo} named {nome!r}")
        for ruolo, didascalia in DIDASCALIE:
            etichettati = [n for n in nodi if n.getRoleName() == ruolo and any(
                r.getRelationType() == pyatspi.RELATION_LABELLED_BY and
                r.getTarget(0).name == didascalia for r in n.getRelationSet())]
            if len(etichettati) != 1:
                sbaglio(f"no {ruolo} labelled by the caption {didascalia!r}")
        coperture = riquadri_coperture(per_nome, pyatspi)

        tab = Tabellone(nodi)
        controlla_tabellone(area, tab, "start-up", coperture, pyatspi)
        if tab.nascosti() != ([], []):
            sbaglio(f"start-up hides {tab.nascosti()}; the first board is shown whole")
        if errori:
            return

        nuovo = per_nome["push button", "Nuovo"]
        for turno in range(1, TURNI + 1):
            vecchi = [n.name for n in nodi]
            annunci.dopo(lambda: premi(nuovo), "Nuovo schema", f"turn {turno}")
            # The turn has been taken once the board's names have changed.
            aspetta(5, lambda: [n.name for n in nodi] != vecchi)
            coperture = riquadri_coperture(per_nome, pyatspi)
            tab = Tabellone(nodi)
            nascosti = tab.nascosti()
            if tuple(map(len, nascosti)) != (1, 1):
                sbaglio(f"turn {turno}: hidden number and sign cells are {nascosti}, "
                        "expected one of each")
            controlla_tabellone(area, tab, f"turn {turno}", coperture, pyatspi)

        # Answered from what the tree tells alone: right, wrong, right again, whose
        # announcement is the first one's again.
        numero, segno = soluzione(equazioni(area))
        for dato, atteso in [(numero, "Bravo! Punteggio 1"), (numero + 1, "Riprova! Punteggio 0"),
                             (numero, "Bravo! Punteggio 1")]:
            annunci.dopo(lambda: rispondi(pyatspi, nodi, dato, segno), atteso,
                         f"the answer {dato} {segno}")
        punteggio = [n.name for n in nodi if n.name.startswith("Punteggio ")]
        if "Punteggio 1" not in punteggio:
            sbaglio(f"the score is named {punteggio}, expected 'Punteggio 1'")
    if not errori:
        print(f"board read in order at start-up and over {TURNI} turns; answers announced")


main()
sys.exit(1 if errori else 0)
