#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole session on the web page, in each browser engine: the start-up board, turns with
right and wrong answers, Italian decimals, a non-number, a score below zero, and no covered
value anywhere in the page."""

import re
import sys
import unittest

from browser import By, PaginaCondivisa, cartella_pagina, nomi_accessibili
from partita import MENO, celle, coperti, numeri_e_segni, rispondi, stato, turno, valgono


class Sessione(PaginaCondivisa):
    CARTELLA = cartella_pagina(sys.argv)

    def test_avvio_tabellone_intero_e_invio_spento(self):
        numeri, segni = numeri_e_segni(self.driver)
        self.assertEqual(len(numeri), 9)
        self.assertTrue(all(1 <= n <= 99 for n in numeri.values()))
        self.assertTrue(set(segni.values()) <= {"+", "-"})
        self.assertTrue(valgono(numeri, segni))
        self.assertTrue(self.js("return INVIO.disabled"))
        self.assertEqual(self.js("return [Label7.hidden, Label8.hidden]"), [True, True])
        self.assertEqual(self.js("return [Label9.textContent, Label10.textContent]"),
                         ["Nasconde numero", "Nasconde operazione"])
        self.assertEqual(coperti(self.driver), [[], []])
        self.assertEqual(self.js("return [Text1.value, Combo1.value, document.activeElement.id]"),
                         ["", "+", "Text1"])
        # A cell is read with its place, as the window names it, in one text.
        self.assertEqual(
            self.js("return [Label1_1, Label2_4].map(c => c.firstElementChild.textContent)"),
            [f"Riga 1, colonna 2: {numeri[1]}",
             f"Segno della colonna 2: {segni[4].replace('-', MENO)}"])
        # The names a screen reader reads, as the window gives them.
        nomi = {"nuovo": "Nuovo", "INVIO": "Invio", "Text1": "numero", "Combo1": "operazione"}
        self.assertEqual(nomi_accessibili(self.driver, nomi), nomi)
        # A click on the disabled button does nothing.
        self.js("INVIO.click()")
        self.assertEqual(stato(self.driver), {"feedback": "", "punteggio": None, "dialogo": False})

    def test_controlli_ai_loro_posti_e_le_coperture_sopra(self):
        # Places and sizes in twips, 15 to a CSS pixel of the design area.
        for id, sinistra, alto, larghezza, altezza in (
                ("nuovo", 6720, 2880, 4095, 2295), ("INVIO", 1320, 6000, 3135, 1815),
                ("Text1", 960, 5040, 735, 495), ("Label9", 7200, 6120, 3255, 495),
                ("Label1_4", 2640, 2280, 615, 375), ("Label1_8", 4320, 3360, 495, 375),
                ("macchia", 6120, 6000, 735, 615), ("Line1", 240, 3000 - 37.5, 4800, 75),
                ("Line2", 3840 - 37.5, 840, 75, 2880)):
            with self.subTest(controllo=id):
                self.assertEqual(
                    self.js("const s = getComputedStyle(document.getElementById(arguments[0]));"
                            "return [s.left, s.top, s.width, s.height].map(v => parseFloat(v) * 15)",
                            id),
                    [sinistra, alto, larghezza, altezza])
        # What a click at a covered cell's middle meets is the cover.
        k, j, _, _ = turno(self.driver)
        for cella, copertura in ((f"Label1_{k}", "macchia"), (f"Label2_{j}", "stoffa")):
            self.assertEqual(self.js("""
                const r = document.getElementById(arguments[0]).getBoundingClientRect();
                return document.elementFromPoint(r.left + 4, r.top + 4).id;""", cella), copertura)

    def misure_area(self):
        return self.js("""
            const r = foglio.getBoundingClientRect(), s = schermo.getBoundingClientRect();
            return {l: r.width, a: r.height, x: r.left - s.left, y: r.top - s.top,
                    destra: s.right - r.right, sotto: s.bottom - r.bottom,
                    scorre: [schermo.scrollWidth > schermo.clientWidth,
                             schermo.scrollHeight > schermo.clientHeight],
                    pagina: document.scrollingElement.scrollHeight > innerHeight};""")

    def test_area_intera_in_ogni_finestra_mai_deformata(self):
        for larghezza, altezza in ((1280, 800), (900, 1000), (1600, 700)):
            with self.subTest(finestra=(larghezza, altezza)):
                self.driver.set_window_size(larghezza, altezza)
                misure = self.misure_area()
                self.assertEqual(misure["scorre"], [False, False])
                self.assertAlmostEqual(misure["l"] / misure["a"], 792 / 532, places=2)
                # It touches two opposite sides and is centred between the other two.
                self.assertTrue(min(misure["x"], misure["y"]) < 1)
                self.assertAlmostEqual(misure["x"], misure["destra"], delta=1)
                self.assertAlmostEqual(misure["y"], misure["sotto"], delta=1)
                self.assertGreaterEqual(min(misure["x"], misure["y"]), -0.5)
        self.driver.set_window_size(1280, 800)

    def test_area_mai_sotto_la_sua_misura_scorre_dove_non_sta(self):
        # Too narrow, too low, both: the area keeps its design size and the room below the
        # menu scrolls the way it does not fit; the menu stays.
        for larghezza, altezza, scorre in ((700, 900, [True, False]), (1600, 450, [False, True]),
                                           (400, 300, [True, True])):
            with self.subTest(finestra=(larghezza, altezza)):
                self.driver.set_window_size(larghezza, altezza)
                misure = self.misure_area()
                self.assertEqual([misure["l"], misure["a"]], [792, 532])
                self.assertEqual(misure["scorre"], scorre)
                self.assertFalse(misure["pagina"])
        self.driver.set_window_size(1280, 800)

    def test_turni_con_risposte_giuste_e_sbagliate(self):
        k, j, numero, segno = turno(self.driver)
        self.assertEqual(self.js("return [Label6.textContent, Label9.textContent, Label10.textContent]"),
                         ["", "", ""])
        self.assertEqual(self.js("return document.activeElement.id"), "Text1")
        self.assertFalse(self.js("return INVIO.disabled"))
        altro = "-" if segno == "+" else "+"
        for testo, scelta, atteso, punteggio in (
                (str(numero), segno, "Bravo!", "1"),
                (str(numero), segno, "Bravo!", "2"),
                (str(numero + 1), segno, "Riprova!", "1"),
                (str(numero), altro, "Riprova!", "0"),
                (str(numero), f" {segno}", "Riprova!", "-1"),
                (str(numero - 1), altro, "Riprova!", "-2")):
            with self.subTest(testo=testo, segno=scelta):
                self.assertEqual(rispondi(self.driver, testo, scelta),
                                 {"feedback": atteso, "punteggio": punteggio, "dialogo": False})
                # The caption beside the number, as rendered: not just the bare number.
                self.assertEqual(self.driver.find_element(By.ID, "Label8").text, "Punteggio =")
        # A new turn keeps the score and clears the feedback.
        turno(self.driver)
        self.assertEqual(stato(self.driver), {"feedback": "", "punteggio": "-2", "dialogo": False})

    def test_decimali_italiani_arrotondati_al_pari(self):
        # Half to even: "n,5" and "(n-1),5" both read as n exactly when n is even.
        for _ in range(4):
            _, _, numero, segno = turno(self.driver)
            pari = numero % 2 == 0
            atteso = "Bravo!" if pari else "Riprova!"
            for testo in (f"{numero},5", f"{numero - 1},5"):
                with self.subTest(testo=testo):
                    self.assertEqual(rispondi(self.driver, testo, segno)["feedback"], atteso)
            self.assertEqual(rispondi(self.driver, f"{numero},49", segno)["feedback"], "Bravo!")
            self.assertEqual(rispondi(self.driver, f" {numero} ", segno)["feedback"], "Bravo!")

    def test_non_numero_solo_il_dialogo(self):
        _, _, numero, segno = turno(self.driver)
        prima = rispondi(self.driver, str(numero + 1), segno)
        posto = coperti(self.driver)
        for testo in ("", "abc", "7.5", "1e", "inf"):
            with self.subTest(testo=testo):
                self.assertEqual(rispondi(self.driver, testo, "+"), {**prima, "dialogo": True})
                self.assertEqual(self.js("return avviso.querySelector('p').textContent"),
                                 "Devi inserire un numero valido")
                # Modal: all of the page behind it is inert.
                self.assertEqual(self.js("return [...document.body.children].every("
                                         "(e) => e === avviso || e.inert)"), True)
                self.driver.find_element(By.ID, "avviso-ok").click()
                self.assertEqual(stato(self.driver), prima)
                self.assertEqual(coperti(self.driver), posto)

    def test_dialogo_riaperto_mentre_si_chiude(self):
        # Opened again while the last one is still leaving the page: seen, and answered.
        _, _, _, segno = turno(self.driver)
        prima = rispondi(self.driver, "abc", segno)
        self.assertEqual(self.js("document.getElementById('avviso-ok').click(); INVIO.click();"
                                 "const s = getComputedStyle(avviso);"
                                 "return [avviso.open, s.opacity, s.pointerEvents]"),
                         [True, "1", "auto"])
        self.driver.find_element(By.ID, "avviso-ok").click()
        self.assertEqual(stato(self.driver), {**prima, "dialogo": False})

    def test_nessun_valore_coperto_nella_pagina(self):
        for _ in range(5):
            k, j, numero, segno = turno(self.driver)
            testi, segni = celle(self.driver)
            self.assertEqual((testi[k], segni[j]), ("", ""))
            # Without the cell's own name and place, nothing of its value is left.
            for cella, valore in ((f"Label1_{k}", str(numero)), (f"Label2_{j}", segno)):
                html = re.sub(r'(id|class)="[^"]*"|Riga \d, colonna \d|Segno della \w+ \d', "",
                              self.js(f"return {cella}.outerHTML"))
                valori = "".join(re.findall(r'="([^"]*)"', html)) + re.sub(r"<[^>]*>", "", html)
                self.assertNotRegex(valori, r"[0-9+-]", cella)
                self.assertTrue(self.js(f"return {cella}.textContent").endswith(": nascosto"))
            # Nor anywhere else, as the cover's own attributes.
            for copertura in ("macchia", "stoffa"):
                self.assertNotIn(f'"{numero}"', self.js(f"return {copertura}.outerHTML"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
