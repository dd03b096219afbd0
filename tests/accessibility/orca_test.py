#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game with the keyboard under the real screen reader, Orca, and checks what it
says: a new board and each answer once, a repeated one again, the message box, and the
number box ready for typing once the box has closed.

Orca runs without a speech synthesiser and writes each utterance to its debug file as
SPEECH OUTPUT: '...'. Run inside a private session bus: dbus-run-session -- THIS PROGRAM.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import tty

sys.path.insert(0, os.path.dirname(__file__))
from bus_accessibile import (Sessione, aspetta, area_client, discendenti,  # noqa: E402
                             equazioni, errori, premi, sbaglio, soluzione)

if not shutil.which("orca"):
    print("SKIP: no orca; scripts/install-deps.sh test installs it")
    sys.exit(77)

DETTO = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established")


class Orca:
    """What Orca has said so far. Its debug file is a terminal, which Python writes line by
    line, where a plain file would keep the last utterances in its buffer; the whole log
    is copied to a file beside it."""

    def __init__(self, sessione, cartella):
        self.file = os.path.join(cartella, "orca.log")
        self._detti = []
        padrone, self._servo = os.openpty()
        tty.setraw(self._servo)
        sessione.avvia(["orca", "--replace", "-u", os.path.join(cartella, "preferenze"),
                        f"--debug-file={os.ttyname(self._servo)}"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        threading.Thread(target=self._leggi, args=(padrone,), daemon=True).start()
        if not aspetta(30, lambda: self.detti()):
            raise RuntimeError("Orca said nothing as it started")

    def _leggi(self, padrone):
        resto = b""
        with open(self.file, "wb") as copia:
            while True:
                try:
                    blocco = os.read(padrone, 65536)
                except OSError:
                    return
                copia.write(blocco)
                *righe, resto = (resto + blocco).split(b"\n")
                for riga in righe:
                    if m := DETTO.search(riga.decode(errors="replace")):
                        self._detti.append(m[1])

    def detti(self):
        return list(self._detti)

    def dopo(self, azione, attesi, cosa):
        """Runs `azione`; checks that each of `attesi` is then said once, and returns all
        that was said. Said means part of an utterance: Orca adds the role before a name."""
        prima = len(self.detti())
        azione()
        aspetta(10, lambda: all(any(a in d for d in self.detti()[prima:]) for a in attesi))
        # Anything said twice would be said by now.
        aspetta(1, lambda: False)
        nuovi = self.detti()[prima:]
        for atteso in attesi:
            volte = sum(atteso in d for d in nuovi)
            if volte != 1:
                sbaglio(f"{cosa}: Orca said {atteso!r} {volte} times; it said {nuovi}")
        return nuovi


def tasti(*nomi):
    subprocess.run(["xdotool", "key", "--delay", "60", *nomi], check=True)


def scrivi(testo):
    subprocess.run(["xdotool", "type", "--delay", "60", testo], check=True)


def main():
    programma = sys.argv[1]
    # Orca's whole log stays in the folder given, for a look after a failure.
    with Sessione() as sessione, tempfile.TemporaryDirectory() as temporanea:
        cartella = sys.argv[2] if len(sys.argv) > 2 else temporanea
        os.makedirs(cartella, exist_ok=True)
        pyatspi = sessione.bus()
        orca = Orca(sessione, cartella)
        finestra = sessione.gioco(programma, pyatspi)
        area = area_client(finestra)
        nodi = list(discendenti(finestra))
        casella = next(n for n in nodi if n.getRoleName() == "text" and n.name == "numero")
        if not aspetta(20, lambda: any("Gridolo facile" in d for d in orca.detti())):
            sbaglio(f"Orca did not read the window's title; it said {orca.detti()}")
            return

        nuovo = next(n for n in nodi if n.name == "Nuovo")
        orca.dopo(lambda: premi(nuovo), ["Nuovo schema"], "a new board")
        numero, segno = soluzione(equazioni(area))

        # The focus is in the number box after a new board; Enter in the sign box answers.
        def risposta(dato):
            def azione():
                tasti("ctrl+a")
                scrivi(str(dato))
                tasti("Tab", "ctrl+a")
                scrivi(segno)
                tasti("Return", "shift+Tab")
            return azione
        for dato, atteso in [(numero, "Bravo! Punteggio 1"), (numero + 1, "Riprova! Punteggio 0"),
                             (numero, "Bravo! Punteggio 1")]:
            orca.dopo(risposta(dato), [atteso], f"the answer {dato} {segno}")

        # An empty box: the message, read when it opens; after it, the child types on.
        orca.dopo(lambda: tasti("ctrl+a", "BackSpace", "Return"),
                  ["Devi inserire un numero valido"], "an empty answer")
        orca.dopo(lambda: tasti("Return"), ["numero"], "the message box closed")
        scrivi("7")
        testo = casella.queryText()
        if not aspetta(5, lambda: testo.getText(0, -1) == "7"):
            sbaglio(f"after the message, '7' typed went elsewhere: the box holds "
                    f"{testo.getText(0, -1)!r}")
    if errori and len(sys.argv) > 2:
        print(f"Orca's log: {orca.file}")
    if not errori:
        print("Orca said the new board, each answer and the message, each once")


main()
sys.exit(1 if errori else 0)
