#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The worksheet as the browser prints the web page: one A4 page with the worksheet region
at true size (Line1 3.33 in long), without the controls that stay off the paper, and the
menu entry's flow around it."""

import base64
import os
import subprocess
import sys
import unittest

from selenium.webdriver.common.print_page_options import PrintOptions

from browser import By, PaginaCondivisa, cartella_pagina, cartella_temporanea, richiede
from partita import celle, rispondi, turno

DPI = 200
SCALA = DPI / 96  # paper pixels for one CSS pixel
ROSSO_LINEA = (0x80, 0x00, 0x00)


def ppm(percorso):
    with open(percorso, "rb") as f:
        dati = f.read()
    parti = dati.split(maxsplit=4)
    assert parti[0] == b"P6" and parti[3] == b"255"
    return int(parti[1]), int(parti[2]), parti[4]


class Pagina:
    """A printed page rendered to pixels, and its text."""

    def __init__(self, pdf, cartella):
        percorso = os.path.join(cartella, "foglio.pdf")
        with open(percorso, "wb") as f:
            f.write(pdf)
        self.info = subprocess.run(["pdfinfo", percorso], capture_output=True, text=True,
                                   check=True).stdout
        self.testo = subprocess.run(["pdftotext", "-layout", percorso, "-"], capture_output=True,
                                    text=True, check=True).stdout
        subprocess.run(["pdftoppm", "-r", str(DPI), "-singlefile", percorso,
                        os.path.join(cartella, "foglio")], check=True)
        self.larghezza, self.altezza, self._px = ppm(os.path.join(cartella, "foglio.ppm"))

    def pixel(self, x, y):
        i = 3 * (y * self.larghezza + x)
        return tuple(self._px[i:i + 3])

    def linea_orizzontale_piu_lunga(self, colore, tolleranza=60):
        """The longest run of that colour on one row: (length, first x, row)."""
        migliore = (0, 0, 0)
        for y in range(self.altezza):
            corsa = 0
            for x in range(self.larghezza):
                p = self.pixel(x, y)
                if all(abs(a - b) <= tolleranza for a, b in zip(p, colore)):
                    corsa += 1
                    if corsa > migliore[0]:
                        migliore = (corsa, x - corsa + 1, y)
                else:
                    corsa = 0
        return migliore

    def bianco(self, x0, y0, x1, y1):
        return all(min(self.pixel(x, y)) >= 235 for y in range(int(y0), int(y1))
                   for x in range(int(x0), int(x1)))


class Stampa(PaginaCondivisa):
    CARTELLA = cartella_pagina(sys.argv)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.cartella = cartella_temporanea("gridolo-stampa-")

    def stampa(self):
        opzioni = PrintOptions()
        opzioni.page_width = 21.0
        opzioni.page_height = 29.7
        return Pagina(base64.b64decode(self.driver.print_page(opzioni)), self.cartella)

    def controlla_foglio(self, pagina):
        self.assertRegex(pagina.info, r"Pages:\s+1\n")
        # Firefox rounds the page to whole points.
        self.assertRegex(pagina.info, r"Page size:\s+59[56](\.\d+)? x 84[12](\.\d+)? pts \(A4\)")
        for presente in ("numero", "AND", "operazione"):
            self.assertIn(presente, pagina.testo)
        for assente in ("Nasconde", "Punteggio", "Stampa il form", "Devi inserire"):
            self.assertNotIn(assente, pagina.testo)
        richiede("stampa_in_scala")
        lunghezza, x, y = pagina.linea_orizzontale_piu_lunga(ROSSO_LINEA)
        self.assertAlmostEqual(lunghezza / DPI, 3.33, delta=0.02)
        # Line1 begins 16 px from the design area's left; its pen's top edge is at 197.5 px.
        x0, y0 = x - 16 * SCALA, y - 197.5 * SCALA
        def luogo(sinistra, alto, destra, basso):
            return (x0 + sinistra * SCALA, y0 + alto * SCALA, x0 + destra * SCALA, y0 + basso * SCALA)
        # Where the buttons stand on screen the paper stays blank; the worksheet ends at
        # 577 x 497 px, past it the paper is blank too.
        self.assertTrue(pagina.bianco(*luogo(90, 402, 295, 519)), "INVIO on paper")
        self.assertTrue(pagina.bianco(*luogo(450, 194, 574, 343)), "NUOVO on paper")
        self.assertTrue(pagina.bianco(*luogo(578, 0, 760, 520)), "right of the worksheet")
        self.assertTrue(pagina.bianco(*luogo(0, 498, 577, 530)), "below the worksheet")
        # The 577 px wide worksheet is centred across the page.
        self.assertAlmostEqual(x0 + 577 * SCALA / 2, pagina.larghezza / 2, delta=3)

    def test_prima_del_primo_turno(self):
        pagina = self.stampa()
        self.controlla_foglio(pagina)
        # The board whole: the start-up's numbers are all there, and nothing only for
        # screen readers.
        numeri, _ = celle(self.driver)
        for numero in numeri:
            self.assertIn(numero, pagina.testo)
        self.assertNotIn("Riga", pagina.testo)

    def test_durante_un_turno(self):
        _, _, numero, segno = turno(self.driver)
        self.assertEqual(rispondi(self.driver, str(numero), segno)["feedback"], "Bravo!")
        pagina = self.stampa()
        self.controlla_foglio(pagina)
        self.assertIn("Bravo!", pagina.testo)
        self.assertIn(str(numero), pagina.testo)

    def test_voce_del_menu(self):
        self.driver.find_element(By.ID, "mnusttampa").click()
        self.assertEqual(
            self.driver.execute_script(
                "return [Combo1.value, Combo1_voci.children.length,"
                " [INVIO, nuovo, Label7, Label8, Label9, Label10].map(c => c.hidden)]"),
            ["", 0, [False] * 6])
        self.assertTrue(self.driver.execute_script("return INVIO.disabled"))
        # With no entries left, a typed sign still answers.
        _, _, numero, segno = turno(self.driver)
        self.assertEqual(rispondi(self.driver, str(numero), segno)["feedback"], "Bravo!")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
