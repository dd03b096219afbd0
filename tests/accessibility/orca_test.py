#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game with the keyboard under the real screen reader, Orca, and checks what it
says: how to begin, before the first turn; a new board and each answer once, a repeated one
again, the message box, the number box ready for typing once the box has closed, a level
chosen from the Livello menu, and after printing the number box and how the sign goes in.

Run inside a private session bus: dbus-run-session -- THIS PROGRAM.
"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from bus_accessibile import (Sessione, aspetta, area_client, discendenti,  # noqa: E402
                             equazioni, errori, premi, sbaglio, soluzione)
from lettore_orca import Orca, risposta_a_tasti, scrivi, tasti  # noqa: E402

if not shutil.which("orca"):
    print("SKIP: no orca; scripts/install-deps.sh test installs it")
    sys.exit(77)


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
        # The number box has the focus, and tells how to begin; so does Enter in it.
        if not aspetta(10, lambda: any("Premi Nuovo per cominciare" in d for d in orca.detti())):
            sbaglio(f"Orca did not say how to begin; it said {orca.detti()}")
        orca.dopo(lambda: tasti("Return"), ["Premi Nuovo per cominciare"],
                  "Enter before the first turn")

        nuovo = next(n for n in nodi if n.name == "Nuovo")
        orca.dopo(lambda: premi(nuovo), ["Nuovo schema"], "a new board")
        numero, segno = soluzione(equazioni(area))

        # The focus is in the number box after a new board; Enter in the sign box answers.
        for dato, atteso in [(numero, "Bravo! Punteggio 1"), (numero + 1, "Riprova! Punteggio 0"),
                             (numero, "Bravo! Punteggio 1")]:
            orca.dopo(risposta_a_tasti(dato, segno), [atteso], f"the answer {dato} {segno}")

        # An empty box: the message, read when it opens; after it, the child types on.
        orca.dopo(lambda: tasti("ctrl+a", "BackSpace", "Return"),
                  ["Devi inserire un numero valido"], "an empty answer")
        orca.dopo(lambda: tasti("Return"), ["numero"], "the message box closed")
        scrivi("7")
        testo = casella.queryText()
        if not aspetta(5, lambda: testo.getText(0, -1) == "7"):
            sbaglio(f"after the message, '7' typed went elsewhere: the box holds "
                    f"{testo.getText(0, -1)!r}")

        # A level chosen from the menu, as a screen reader's user presses its entry.
        voce = next(n for n in discendenti(finestra) if n.name == "Quarta: fino a 999")
        orca.dopo(lambda: premi(voce), ["Livello Quarta: fino a 999"], "the level chosen")

        # Printed from the number box: the child goes on there, and the emptied sign box
        # says how the sign goes in.
        tasti("alt+s")
        if not aspetta(10, lambda: casella.getState().contains(pyatspi.STATE_FOCUSED)):
            sbaglio("after printing the focus is not in the number box")
        orca.dopo(lambda: tasti("Tab"), ["operazione", "scrivi + o -"],
                  "the sign box after printing", ["apre un elenco"])
    if errori and len(sys.argv) > 2:
        print(f"Orca's log: {orca.file}")
    if not errori:
        print("Orca said how to begin, the new board, each answer, the message, the level "
              "and the sign box after printing, each once")


main()
sys.exit(1 if errori else 0)
