#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running game's accessible tree over AT-SPI, as a screen reader does.

Every control must carry an Italian name; the board cells are named by their place and
show the board's real values, except a cell under a cover, which must say "nascosto"
and nothing else. Run inside a private session bus: dbus-run-session -- THIS PROGRAM.
"""
import os
import re
import subprocess
import sys
import time

if not os.environ.get("DISPLAY"):
    print("SKIP: no DISPLAY; scripts/test.sh starts the X server this test needs")
    sys.exit(77)

from gi.repository import Gio, GLib  # noqa: E402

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

errori = []


def sbaglio(testo):
    errori.append(testo)
    print("FAIL:", testo)


def aspetta(secondi, condizione):
    fine = time.monotonic() + secondi
    while True:
        risultato = condizione()
        if risultato or time.monotonic() > fine:
            return risultato
        time.sleep(0.1)


def ha_proprietario(nome):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    risposta = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus", "NameHasOwner",
                             GLib.Variant("(s)", (nome,)), None, 0, -1, None)
    return risposta.unpack()[0]


def discendenti(nodo):
    for figlio in nodo:
        if figlio is not None:
            yield figlio
            yield from discendenti(figlio)


def finestra_del_gioco(pyatspi):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Gridolo":
            for finestra in app:
                if finestra is not None and finestra.name == "Gridolo facile":
                    return finestra
    return None


class Tabellone:
    """The board as the accessible tree tells it."""

    def __init__(self, nodi):
        self.numeri, self.segni = {}, {}
        for nodo in nodi:
            if nodo.getRoleName() != "label":
                continue
            if m := NUMERO.match(nodo.name):
                self.numeri[int(m[1]), int(m[2])] = (m[3], nodo)
            elif m := SEGNO.match(nodo.name):
                self.segni[m[1], int(m[2])] = (m[3], nodo)

    def nascosti(self):
        return ([p for p, (v, _) in self.numeri.items() if v == "nascosto"],
                [p for p, (v, _) in self.segni.items() if v == "nascosto"])

    def equazioni(self):
        """Each row and column as (first, sign, second, result), in values as shown."""
        n = {p: v for p, (v, _) in self.numeri.items()}
        s = {p: v for p, (v, _) in self.segni.items()}
        for i in (1, 2, 3):
            yield f"riga {i}", n[i, 1], s["riga", i], n[i, 2], n[i, 3]
            yield f"colonna {i}", n[1, i], s["colonna", i], n[2, i], n[3, i]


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


def controlla_tabellone(tab, turno, coperture, pyatspi):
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


def main():
    programma = sys.argv[1]
    processi = []
    try:
        processi.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher",
                                          "--launch-immediately"]))
        if not aspetta(10, lambda: ha_proprietario("org.a11y.Bus")):
            sbaglio("the accessibility bus did not start")
            return
        import pyatspi

        ambiente = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        ambiente.pop("QT_QPA_PLATFORM", None)
        processi.append(subprocess.Popen([programma], env=ambiente))
        finestra = aspetta(30, lambda: finestra_del_gioco(pyatspi))
        if finestra is None:
            sbaglio("no accessible window 'Gridolo facile' appeared")
            return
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
        controlla_tabellone(tab, "start-up", coperture, pyatspi)
        if tab.nascosti() != ([], []):
            sbaglio(f"start-up hides {tab.nascosti()}; the first board is shown whole")
        if errori:
            return

        nuovo = per_nome["push button", "Nuovo"].queryAction()
        premi = [nuovo.getName(i) for i in range(nuovo.nActions)].index("Press")
        for turno in range(1, TURNI + 1):
            vecchi = [n.name for n in nodi]
            nuovo.doAction(premi)
            # The turn has been taken once the board's names have changed.
            aspetta(5, lambda: [n.name for n in nodi] != vecchi)
            coperture = riquadri_coperture(per_nome, pyatspi)
            tab = Tabellone(nodi)
            nascosti = tab.nascosti()
            if tuple(map(len, nascosti)) != (1, 1):
                sbaglio(f"turn {turno}: hidden number and sign cells are {nascosti}, "
                        "expected one of each")
            controlla_tabellone(tab, f"turn {turno}", coperture, pyatspi)
    finally:
        for processo in reversed(processi):
            processo.terminate()
            processo.wait(10)
    if not errori:
        print(f"accessible names as expected at start-up and over {TURNI} turns")


main()
sys.exit(1 if errori else 0)
