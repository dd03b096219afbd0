# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real screen reader, Orca, for the accessibility tests: what it says, read from its
debug output as it comes, and the keys a child presses, through the X server where Orca
hears them.

Orca runs without a speech synthesiser and writes each utterance to its debug file as
SPEECH OUTPUT: '...'. It is started under another name than its own (avvia_orca.py), so
that it leaves any other Orca on the machine alone and they leave it alone."""
import os
import re
import subprocess
import threading
import tty

from bus_accessibile import aspetta, sbaglio

AVVIA_ORCA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "avvia_orca.py")
DETTO = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established")


class Orca:
    """What Orca has said so far. Its debug file is a terminal, which Python writes line by
    line, where a plain file would keep the last utterances in its buffer; the whole log
    is copied to a file beside it."""

    def __init__(self, sessione, cartella, ambiente=None):
        self.file = os.path.join(cartella, "orca.log")
        self._detti = []
        padrone, self._servo = os.openpty()
        tty.setraw(self._servo)
        orca = sessione.avvia([AVVIA_ORCA, "-u", os.path.join(cartella, "preferenze"),
                               f"--debug-file={os.ttyname(self._servo)}"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=ambiente)
        threading.Thread(target=self._leggi, args=(padrone,), daemon=True).start()
        # A busy machine starts Orca late: its first words, or its end, whenever they come.
        print("waiting for Orca's first words", flush=True)
        if not aspetta(None, lambda: self.detti() or orca.poll() is not None):
            raise RuntimeError(f"Orca ended ({orca.returncode}) before it said anything")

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

    def dopo(self, azione, attesi, cosa, mai=()):
        """Runs `azione`; checks that each of `attesi` is then said once and none of `mai`
        at all, and returns all that was said. Said means part of an utterance: Orca adds
        the role before or after a name."""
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
        for vietato in mai:
            if any(vietato in d for d in nuovi):
                sbaglio(f"{cosa}: Orca said {vietato!r}; it said {nuovi}")
        return nuovi


def tasti(*nomi):
    subprocess.run(["xdotool", "key", "--delay", "60", *nomi], check=True)


def scrivi(testo):
    subprocess.run(["xdotool", "type", "--delay", "60", testo], check=True)


def risposta_a_tasti(numero, segno):
    """A step that answers from the number box as a child does by keys alone: the number, Tab,
    the sign, Enter in the sign box, and back to the number box."""
    def azione():
        tasti("ctrl+a")
        scrivi(str(numero))
        tasti("Tab", "ctrl+a")
        scrivi(segno)
        tasti("Return", "shift+Tab")
    return azione
