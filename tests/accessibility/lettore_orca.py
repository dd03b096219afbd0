# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real screen reader, Orca, for the accessibility tests: what it says, read from its
debug output as it comes, and the keys a child presses, through the X server where Orca
hears them.

Orca writes each utterance to its debug file as SPEECH OUTPUT: '...', as it hands it to its
speech server. It is started under another name than its own (avvia_orca.py), so that it
leaves any other Orca on the machine alone and they leave it alone."""
import os
import re
import subprocess
import tempfile
import threading
import tty

from bus_accessibile import aspetta, sbaglio

AVVIA_ORCA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "avvia_orca.py")
DETTO = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established")


def _server_vocale(sessione, cartella):
    """A speech server of this test's own, ended with it and its voices, and its socket.
    Orca waits on its speech server with no bound but its own ten seconds, after which it
    quits unheard; one server shared by the tests carries from one to the next whatever
    stopped it. Should the test itself be killed, the server ends a minute after Orca."""
    privata = tempfile.TemporaryDirectory(prefix="voce-")
    sessione.cartelle.append(privata)
    presa = os.path.join(privata.name, "speechd.sock")
    registro = os.path.join(cartella, "speech-dispatcher")
    os.makedirs(registro, exist_ok=True)
    server = sessione.avvia(["speech-dispatcher", "--run-single", "--timeout", "60",
                             "--communication-method", "unix_socket", "--socket-path", presa,
                             "--pid-file", os.path.join(privata.name, "pid"),
                             "--log-dir", registro],
                            a_parte=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    aspetta(10, lambda: os.path.exists(presa) or server.poll() is not None)
    if not os.path.exists(presa):
        raise RuntimeError(f"the speech server did not start; its log is in {registro}")
    return presa


class Orca:
    """What Orca has said so far. Its debug file is a terminal, which Python writes line by
    line, where a plain file would keep the last utterances in its buffer; the whole log
    is copied to a file beside it."""

    def __init__(self, sessione, cartella, ambiente=None):
        self.file = os.path.join(cartella, "orca.log")
        self._uscita = os.path.join(cartella, "orca-uscita.txt")
        self._detti = []
        ambiente = dict(ambiente or os.environ,
                        SPEECHD_ADDRESS=f"unix_socket:{_server_vocale(sessione, cartella)}")
        padrone, self._servo = os.openpty()
        tty.setraw(self._servo)
        with open(self._uscita, "wb") as uscita:
            self._orca = sessione.avvia(
                [AVVIA_ORCA, "-u", os.path.join(cartella, "preferenze"),
                 f"--debug-file={os.ttyname(self._servo)}"],
                stdout=uscita, stderr=subprocess.STDOUT, env=ambiente)
        threading.Thread(target=self._leggi, args=(padrone,), daemon=True).start()
        # A busy machine starts Orca late: its first words, or its end, whenever they come.
        print("waiting for Orca's first words", flush=True)
        aspetta(None, self.detti)

    def _leggi(self, padrone):
        resto = b""
        with open(self.file, "wb") as copia:
            while True:
                try:
                    blocco = os.read(padrone, 65536)
                except OSError:
                    return
                copia.write(blocco)
                copia.flush()
                *righe, resto = (resto + blocco).split(b"\n")
                for riga in righe:
                    if m := DETTO.search(riga.decode(errors="replace")):
                        self._detti.append(m[1])

    def detti(self):
        """The utterances so far. Should Orca have ended, nothing more can come: the test
        stops there, with Orca's own last words on why, rather than waiting out its time."""
        if self._orca.poll() is not None:
            raise RuntimeError(f"Orca ended with code {self._orca.returncode} after saying "
                               f"{self._detti}\n{self._coda()}")
        return list(self._detti)

    def _coda(self, righe=20):
        parti = []
        for nome in (self._uscita, self.file):
            try:
                with open(nome, "rb") as f:
                    coda = f.read().decode(errors="replace").splitlines()[-righe:]
            except FileNotFoundError:
                coda = []
            parti.append(f"-- the end of {os.path.basename(nome)}:\n" + "\n".join(coda))
        return "\n".join(parti)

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
