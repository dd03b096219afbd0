#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page on a classroom's board: the minus drawn as wide as the plus (measured on a
screenshot of the cells), and the Schermo intero entry in the browser's own full screen."""

import subprocess
import sys
import unittest

from selenium.webdriver.support.ui import WebDriverWait

from browser import By, PaginaCondivisa, cartella_pagina
from partita import MENO, coperti, turno


def larghezza_tratto(png):
    """The width in pixels of what is drawn on a screenshot, its plain background trimmed."""
    uscita = subprocess.run(["convert", "png:-", "-fuzz", "20%", "-trim", "-format", "%w",
                             "info:"], input=png, capture_output=True, check=True)
    return int(uscita.stdout)


class Lavagna(PaginaCondivisa):
    CARTELLA = cartella_pagina(sys.argv)

    def test_il_meno_e_largo_quanto_il_piu(self):
        # Both measured on one board: a cell seen on an earlier one may lie covered now.
        for _ in range(40):
            turno(self.driver)
            (_,), (j,) = coperti(self.driver)
            visti = {}
            for n in range(6):
                cella = self.driver.find_element(By.ID, f"Label2_{n}")
                testo = cella.find_element(By.CLASS_NAME, "valore").text
                if n != j and testo in ("+", MENO):
                    visti.setdefault(testo, cella)
            if len(visti) == 2:
                break
        self.assertEqual(set(visti), {"+", MENO}, "a board with both signs in view")
        piu, meno = (larghezza_tratto(visti[s].screenshot_as_png) for s in ("+", MENO))
        print(f"page: minus {meno} px wide, plus {piu} px", file=sys.stderr)
        self.assertLessEqual(abs(meno - piu), 0.2 * piu, f"minus {meno} px, plus {piu} px")

    def test_schermo_intero_del_navigatore_e_ritorno(self):
        voce = self.driver.find_element(By.ID, "mnuSchermoIntero")
        self.assertEqual(voce.get_attribute("aria-checked"), "false")
        for pieno in (True, False):
            voce.click()
            WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(
                "return (document.fullscreenElement === document.documentElement) === arguments[0]",
                pieno))
            WebDriverWait(self.driver, 10).until(
                lambda d: voce.get_attribute("aria-checked") == str(pieno).lower())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
