# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The accessibility bus and the running game, as the accessibility tests reach them.

Run inside a private session bus (dbus-run-session). pyatspi is imported only once the
bus is up, since it connects to it as it loads.
"""
import os
import re
import signal
import subprocess
import sys
import time

from gi.repository import Gio, GLib

if not os.environ.get("DISPLAY"):
    print("SKIP: no DISPLAY; scripts/test.sh starts the X server this test needs")
    sys.exit(77)

EQUAZIONE = re.compile(r"^(Riga|Colonna) ([123]): (\S+) (\S+) (\S+) = (\S+)$")

errori = []


def sbaglio(testo):
    errori.append(testo)
    print("FAIL:", testo)


def aspetta(secondi, condizione):
    """Polls `condizione` until it holds, delivering the bus's events meanwhile; for at most
    `secondi`, or with None for as long as the test's own time limit lets it."""
    contesto = GLib.MainContext.default()
    fine = None if secondi is None else time.monotonic() + secondi
    while True:
        while contesto.iteration(False):
            pass
        risultato = condizione()
        if risultato or (fine is not None and time.monotonic() > fine):
            return risultato
        time.sleep(0.05)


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


class Sessione:
    """Processes started for one test, ended in reverse order however the test ends, and
    the folders they used, removed after them."""

    def __init__(self):
        self.processi = []
        self.cartelle = []

    def avvia(self, comando, a_parte=False, **opzioni):
        """Starts `comando`; `a_parte`, in a session of its own, ended whole, for a server
        whose children would outlive it (they may make process groups of their own)."""
        processo = subprocess.Popen(comando, start_new_session=a_parte, **opzioni)
        processo.a_parte = a_parte
        self.processi.append(processo)
        return processo

    def bus(self):
        """Starts the accessibility bus and returns pyatspi, connected to it."""
        self.avvia(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        if not aspetta(10, lambda: ha_proprietario("org.a11y.Bus")):
            raise RuntimeError("the accessibility bus did not start")
        import pyatspi
        return pyatspi

    def gioco(self, programma, pyatspi, **ambiente):
        """Starts the game and returns its accessible window."""
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **ambiente)
        env.pop("QT_QPA_PLATFORM", None)
        gioco = self.avvia([programma], env=env)
        # However late a busy machine shows it: the window, or the game's end. Should neither
        # come, the test's time limit ends it, and this line says what it waited for.
        print("waiting for the game's accessible window", flush=True)
        aspetta(None, lambda: finestra_del_gioco(pyatspi) or gioco.poll() is not None)
        finestra = finestra_del_gioco(pyatspi)
        if finestra is None:
            raise RuntimeError(f"the game ended ({gioco.returncode}) with no accessible window "
                               "'Gridolo facile'")
        return finestra

    def __enter__(self):
        return self

    def __exit__(self, *_):
        for processo in reversed(self.processi):
            _segnala(processo, signal.SIGTERM)
            try:
                processo.wait(5)
            except subprocess.TimeoutExpired:
                pass
            _segnala(processo, signal.SIGKILL)
            processo.wait()
        for cartella in self.cartelle:
            cartella.cleanup()


def _segnala(processo, segnale):
    if not processo.a_parte:
        processo.send_signal(segnale)
        return
    for voce in os.listdir("/proc"):
        try:
            if voce.isdigit() and os.getsid(int(voce)) == processo.pid:
                os.kill(int(voce), segnale)
        except ProcessLookupError:
            pass


def finestra_del_gioco(pyatspi):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Gridolo":
            for finestra in app:
                if finestra is not None and finestra.name == "Gridolo facile":
                    return finestra
    return None


def area_client(finestra):
    """The client area: the node inside the window's scrolling view whose children begin
    with the board's first cell."""
    return next(n for n in discendenti(finestra)
                if n.childCount and (n[0].name or "").startswith("Riga 1, colonna 1"))


def premi(nodo):
    azione = nodo.queryAction()
    azione.doAction([azione.getName(i) for i in range(azione.nActions)].index("Press"))


def equazioni(area):
    """The rows and columns as the tree tells them: {"Riga 1": (a, sign, b, result)}."""
    trovate = {}
    for nodo in area:
        if m := EQUAZIONE.match(nodo.name):
            trovate[f"{m[1]} {m[2]}"] = m.groups()[2:]
    return trovate


def calcola(a, segno, b):
    return int(a) + int(b) if segno == "+" else int(a) - int(b)


def soluzione(tutte):
    """The hidden number and sign, worked out from the equations as a child would: the
    number from one of its two equations that shows the sign, then the sign."""
    numero = segno = None
    for a, s, b, r in tutte.values():
        if s == "nascosto":
            continue
        if a == "nascosto":
            numero = int(r) - int(b) if s == "+" else int(r) + int(b)
        elif b == "nascosto":
            numero = int(r) - int(a) if s == "+" else int(a) - int(r)
        elif r == "nascosto":
            numero = calcola(a, s, b)
    for a, s, b, r in tutte.values():
        if s == "nascosto":
            a, b, r = (numero if v == "nascosto" else int(v) for v in (a, b, r))
            segno = "+" if a + b == r else "-"
    return numero, segno
