#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page played as a blind child plays it, under the real screen reader, Orca, in this
run's engine (Chromium or Firefox ESR, GRIDOLO_MOTORE): the keyboard alone, through the X
server where Orca hears it, Orca's browse mode to read the page and its focus mode in the
boxes. Checks the words Orca speaks for a whole turn, and writes them all, step by step,
to trascrizione.txt in the folder given.

Orca speaks Italian, as a child's would: its role names need an it_IT locale, built here
into the folder when the machine has none. Run inside a private session bus:
dbus-run-session -- THIS PROGRAM BUILT_PAGE_FOLDER OUTPUT_FOLDER
"""
import os
import re
import shutil
import subprocess
import sys

QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(QUI, "..", "accessibility"))
from bus_accessibile import Sessione, aspetta, errori, sbaglio  # noqa: E402
from lettore_orca import Orca, risposta_a_tasti, tasti  # noqa: E402

if not shutil.which("orca"):
    print("SKIP: no orca; scripts/install-deps.sh test installs it")
    sys.exit(77)

import browser  # noqa: E402
from partita import turno_in_corso  # noqa: E402

# What a child should never hear while reading the page: an empty status region, the
# pictures and lines that only decorate, a caption's click, the sign box's arrow.
RUMORE = ("barra di stato", "immagine", "separatore", "elemento con clic",
          "operazione contratto")
SEGNO_LETTO = re.compile(r"Segno della (riga|colonna) [123]: ?([+\-\u2212]|più|meno|nascosto)")
ORCA_A = "Insert+a"  # Orca's key between its browse mode and its focus mode
NAVIGAZIONE, FOCUS = "Modalità navigazione", "Modalità focus"
CASELLA_COMBINATA = "casella combinata"  # the role Orca names for a combo box


def locale_italiana(cartella):
    """Orca's environment, with an it_IT locale of its own."""
    ambiente = dict(os.environ, LANG="it_IT.UTF-8", LANGUAGE="it")
    ambiente.pop("LC_ALL", None)
    if subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.count("it_IT"):
        return ambiente
    locali = os.path.join(cartella, "locale")
    os.makedirs(locali, exist_ok=True)
    subprocess.run(["localedef", "-i", "it_IT", "-f", "UTF-8",
                    os.path.join(locali, "it_IT.UTF-8")], check=True)
    return dict(ambiente, LOCPATH=locali)


class Partita:
    def __init__(self, orca, driver, trascrizione):
        self.orca = orca
        self.driver = driver
        self.trascrizione = trascrizione

    def passo(self, cosa, azione, attesi=(), mai=()):
        """One step of the turn: what Orca says after it, checked and transcribed."""
        detti = self.orca.dopo(azione, attesi, cosa, mai)
        self.trascrizione.append((cosa, detti))
        return detti

    def modo_attuale(self):
        """The mode Orca last said it went to, as it says each change; None before any."""
        modi = [d for d in self.orca.detti() if d.startswith((NAVIGAZIONE, FOCUS))]
        return modi[-1] if modi else None

    def modo(self, voluto):
        """Orca in its browse mode (NAVIGAZIONE) or its focus mode (FOCUS), whichever it is
        in: that depends on when the page's focus reached it, and on what it made of it."""
        def azione():
            for _ in range(2):
                if (self.modo_attuale() or "").startswith(voluto):
                    return
                prima = len(self.orca.detti())
                tasti(ORCA_A)
                aspetta(5, lambda: any(d.startswith((NAVIGAZIONE, FOCUS))
                                       for d in self.orca.detti()[prima:]))
                # Pressed again at once, the key would make the focus mode stick.
                aspetta(1.5, lambda: False)
            if not (self.modo_attuale() or "").startswith(voluto):
                sbaglio(f"Orca did not go to {voluto!r}")
        self.passo(voluto, azione)

    def nel_numero(self):
        """Back in the number box, in focus mode, as a Tab would take the child there."""
        self.passo("in the number box", lambda: self.driver.execute_script(
            "document.getElementById('Text1').focus()"), ["numero"])
        self.modo(FOCUS)

    def leggi_la_pagina(self, cosa, fine):
        """Down in browse mode from the top, line by line, until `fine` is said; gives what
        each press said."""
        righe = []

        def premi(tasto):
            prima = len(self.orca.detti())
            tasti(tasto)
            aspetta(3, lambda: len(self.orca.detti()) > prima)
            # The rest of the line comes within a moment.
            aspetta(0.4, lambda: False)
            righe.append(self.orca.detti()[prima:])

        premi("ctrl+Home")
        while not any(fine in d for d in righe[-1]) and len(righe) < 60:
            premi("Down")
        self.trascrizione.append((cosa, [" | ".join(r) for r in righe]))
        detti = [d for r in righe for d in r]
        for rumore in RUMORE:
            if dove := [r for r in righe if any(rumore in d for d in r)]:
                sbaglio(f"{cosa}: Orca said {rumore!r}: {dove}")
        # A caption and its box are read once, in the box.
        for nome in ("numero", "operazione"):
            volte = sum(d.rstrip(".") == nome or d.startswith(nome + " ") for d in detti)
            if volte != 1:
                sbaglio(f"{cosa}: Orca read {nome!r} {volte} times: "
                        f"{[r for r in righe if any(nome in d for d in r)]}")
        # A sign cell in one press, with its sign, as a number cell.
        for riga in righe:
            if any("Segno della" in d for d in riga) and not SEGNO_LETTO.search(" ".join(riga)):
                sbaglio(f"{cosa}: a sign cell without its sign in one press: {riga}")
        return righe

    def di_nuovo_nel_numero(self, cosa, azione, mai=(), detto=True):
        """A step that ends with the focus back in the number box, where Orca says so
        unless not `detto`; there the focus itself is checked."""
        self.passo(cosa, azione, ["numero"] if detto else [], mai)
        if not detto and self.driver.execute_script(
                "return document.activeElement.id") != "Text1":
            sbaglio(f"{cosa}: the focus is not back in the number box")

    def stampa(self, cosa, tasto):
        """Prints with `tasto`, and closes the browser's print dialog as a child would,
        with Escape, once Orca is in it: when Orca has read the dialog's first control, a
        combo box in both engines (Chromium's pages, Firefox's destination), or after a
        while without it. Chromium's preview may stay loading for good, its focus on the
        print button, and the child closes it all the same."""
        def azione():
            prima = len(self.orca.detti())
            tasti(tasto)
            if not aspetta(20, lambda: len(self.orca.detti()) > prima):
                sbaglio(f"{cosa}: Orca said nothing of the print dialog")
            aspetta(10, lambda: any(CASELLA_COMBINATA in d for d in self.orca.detti()[prima:]))
            aspetta(1, lambda: False)
            tasti("Escape")
        self.di_nuovo_nel_numero(cosa, azione)


def main():
    pagina, cartella = browser.cartella_pagina(sys.argv), sys.argv[2]
    os.makedirs(cartella, exist_ok=True)
    motore = browser.MOTORE
    trascrizione = []
    with Sessione() as sessione:
        sessione.bus()
        orca = Orca(sessione, cartella, locale_italiana(cartella))
        server = browser.Server(pagina)
        # Firefox gives its tree to the accessibility bus only when asked to.
        os.environ["GNOME_ACCESSIBILITY"] = "1"
        driver = browser.navigatore(motore=motore, schermo=True)
        try:
            gioca(Partita(orca, driver, trascrizione), server)
        finally:
            driver.quit()
            server.ferma()
            scritta = os.path.join(cartella, "trascrizione.txt")
            with open(scritta, "w", encoding="utf-8") as f:
                for cosa, detti in trascrizione:
                    f.write(f"## {cosa}\n" + "".join(f"  {d}\n" for d in detti))
            print(f"Orca's words, step by step: {scritta}")


def gioca(p, server):
    # The page opened as a child opens it: the focus in the number box.
    detti = p.passo("start", lambda: browser.apri(p.driver, server.indirizzo),
                    ["Premi Nuovo per cominciare"])
    # Whether Orca says the load is complete depends on whether the focus reached it first,
    # which is the engine's timing, not the page's; when it does, it names the page's title.
    caricata = [d for d in detti if d.startswith("Caricamento di ")]
    if caricata and caricata != ["Caricamento di Gridolo facile completato."]:
        sbaglio(f"start: Orca named the page {caricata}")
    p.passo("Enter before the first turn", lambda: tasti("Return"),
            ["Premi Nuovo per cominciare"])
    p.modo(NAVIGAZIONE)
    p.leggi_la_pagina("reading the page before the first turn", "Nuovo pulsante")
    p.nel_numero()
    # INVIO is disabled: two Tabs to NUOVO.
    p.passo("NUOVO", lambda: tasti("Tab", "Tab", "space"), ["Nuovo schema", "numero"])
    k, j, numero, segno = turno_in_corso(p.driver)
    p.modo(NAVIGAZIONE)
    righe = p.leggi_la_pagina("reading the board", "Nuovo pulsante")
    letti = " ".join(d for r in righe for d in r)
    for nascosto in (f"Riga {k // 3 + 1}, colonna {k % 3 + 1}: nascosto",
                     f"Segno della {'riga' if j < 3 else 'colonna'} {j % 3 + 1}: nascosto"):
        if nascosto not in letti:
            sbaglio(f"reading the board: {nascosto!r} not read")
    p.nel_numero()

    p.passo("wrong", risposta_a_tasti(numero + 1, segno), ["Riprova! Punteggio -1"])
    p.passo("right", risposta_a_tasti(numero, segno), ["Bravo! Punteggio 0"])
    for chiudi in ("Escape", "Return"):
        p.passo("the message box", lambda: tasti("ctrl+a", "BackSpace", "Return"),
                ["Devi inserire un numero valido"], ["Bravo!"])
        # Closed, the focus is back in the number box, and no old outcome is said.
        p.di_nuovo_nel_numero(f"the message box closed with {chiudi}", lambda: tasti(chiudi),
                              ["Bravo!", "Nuovo schema"])
    for volta in ("NUOVO", "NUOVO again"):
        p.passo(volta, lambda: tasti("Tab", "Tab", "Tab", "space"), ["Nuovo schema"])
    p.stampa("printing with Alt+S", "alt+s")
    p.passo("to the menu item", lambda: tasti("shift+Tab"), ["Stampa il form"])
    p.stampa("printing from the menu item", "Return")
    # The emptied sign box says how the sign goes in, and no list.
    p.passo("the sign box after printing", lambda: tasti("Tab"),
            ["operazione", "scrivi + o -"], ["apre un elenco"])


main()
sys.exit(1 if errori else 0)
