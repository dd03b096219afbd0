#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The same draws give the same boards: with a scripted random source, the web page's
start-up board, its turns' boards and hidden cells equal the desktop engine's.
Usage: estrazioni_test.py TESTS_PAGE SHIPPED_PAGE ENGINE_BOARDS_PROGRAM"""

import os
import random
import subprocess
import sys
import unittest

from browser import apri, servi
from partita import celle, coperti, rispondi
from versione import statici

PROVA, SPEDITA, SCHEMI = sys.argv[1:4]
TURNI = 6


def schemi_del_motore(estrazioni):
    uscita = subprocess.run([SCHEMI, str(TURNI)], input="\n".join(estrazioni), text=True,
                            capture_output=True, check=True).stdout.splitlines()
    *righe, usate = uscita
    schemi = []
    for riga in righe:
        parti = [p.split() for p in riga.split("|")]
        nascosti = tuple(int(x) for x in parti[2]) if len(parti) > 2 else None
        schemi.append(([int(n) for n in parti[0]], parti[1], nascosti))
    return schemi, int(usate.split()[1])


class StesseEstrazioni(unittest.TestCase):
    def test_stessi_schemi_del_motore(self):
        casuale = random.Random(20260)
        estrazioni = [f"{casuale.random():.6f}" for _ in range(20000)]
        schemi, usate = schemi_del_motore(estrazioni)
        self.assertLess(usate, len(estrazioni))
        server, driver = servi(PROVA, self.addCleanup)
        apri(driver, server.indirizzo + "#" + ",".join(estrazioni[:usate]))
        numeri, segni, _ = schemi[0]
        self.assertEqual(celle(driver), [[str(n) for n in numeri], segni])
        for numeri, segni, (k, j, valore) in schemi[1:]:
            driver.find_element("id", "nuovo").click()
            self.assertEqual(coperti(driver), [[k], [j]])
            visibili = [[str(n) for n in numeri], list(segni)]
            visibili[0][k], visibili[1][j] = "", ""
            self.assertEqual(celle(driver), visibili)
            # The covered cells hold the engine's values: answering them is right.
            self.assertEqual(rispondi(driver, str(valore), segni[j])["feedback"], "Bravo!")

    def test_la_pagina_spedita_non_ha_il_gancio(self):
        versionati = statici(SPEDITA)
        with open(os.path.join(SPEDITA, versionati, "motore.js"), encoding="utf-8") as f:
            self.assertNotIn("gridolo_prova", f.read())
        with open(os.path.join(SPEDITA, "index.html"), encoding="utf-8") as f:
            self.assertIn(f'src="{versionati}/avvio.js"', f.read())
        self.assertFalse(os.path.exists(os.path.join(SPEDITA, versionati, "prova.js")))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
