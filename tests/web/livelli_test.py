#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The levels on the page: the Livello menu by keys, a new turn at the chosen level with the
score kept, the level kept in the address, and a level the address asks for that none has."""

import sys
import unittest
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from browser import By, PaginaCondivisa, apri, cartella_pagina
from partita import MENO, celle, rispondi

# key, largest number, signs it shows, whether a sign is covered
LIVELLI = [("prima", 20, {"+"}, False), ("seconda", 50, {"+", "-"}, True),
           ("terza", 99, {"+", "-"}, True), ("quarta", 999, {"+", "-"}, True),
           ("quinta", 999, {"+", "-", "×"}, True)]


class Livelli(PaginaCondivisa):
    CARTELLA = cartella_pagina(sys.argv)

    def voci(self):
        return self.js("return [...document.querySelectorAll('#mnulivello_voci > *')].map("
                       "v => [v.dataset.chiave, v.getAttribute('aria-checked')])")

    def indirizzo(self):
        return urllib.parse.parse_qs(self.js("return location.search").lstrip("?"))

    def test_il_menu_con_i_tasti_fa_un_turno_al_livello_scelto(self):
        # A wrong answer first, so the score shows that it is kept.
        self.driver.find_element(By.ID, "nuovo").click()
        self.assertEqual(rispondi(self.driver, "1000", "+")["punteggio"], "-1")
        for i, (chiave, massimo, segni, copre) in enumerate(LIVELLI):
            with self.subTest(livello=chiave):
                ActionChains(self.driver).key_down(Keys.ALT).send_keys("l").key_up(Keys.ALT).perform()
                WebDriverWait(self.driver, 5).until(lambda d: self.js(
                    "return !document.getElementById('mnulivello_voci').hidden"))
                # Opened at the checked level; Home, then Down to this one, then Enter.
                ActionChains(self.driver).send_keys(
                    Keys.HOME, *([Keys.ARROW_DOWN] * i), Keys.ENTER).perform()
                self.assertTrue(self.js("return document.getElementById('mnulivello_voci').hidden"))
                self.assertEqual(dict(self.voci())[chiave], "true")
                self.assertEqual([c for c, v in self.voci() if v == "true"], [chiave])
                self.assertEqual(self.indirizzo()["livello"], [chiave])
                self.assertEqual(self.js("return Label7.textContent"), "-1", "the score is kept")
                self.assertEqual(self.js("return Label6.textContent"), "", "a new turn")
                numeri, visti = celle(self.driver)
                for n in numeri:
                    if n:
                        self.assertTrue(1 <= int(n) <= massimo, n)
                self.assertLessEqual({s for s in visti if s}, segni)
                coperti = self.js("return [...Array(6).keys()].filter(j => "
                                  "document.querySelector('#Label2_' + j + ' .valore')"
                                  ".textContent === '').length")
                self.assertEqual(coperti, 1 if copre else 0)
                offerti = self.js("return [...document.getElementById("
                                  "Combo1.getAttribute('aria-controls')).children]"
                                  ".map(v => v.textContent)")
                self.assertEqual(set(offerti), segni)
                self.assertEqual(self.js("return Combo1.disabled"), not copre)

    def test_l_indirizzo_apre_al_livello_o_dice_che_non_c_e(self):
        apri(self.driver, self.server.indirizzo + "?livello=quarta")
        self.assertEqual(dict(self.voci())["quarta"], "true")
        self.assertEqual(self.js("return document.getElementById('livello-avviso').textContent"),
                         "")
        apri(self.driver, self.server.indirizzo + "?livello=sesta")
        self.assertEqual(dict(self.voci())["terza"], "true")
        avviso = self.driver.find_element(By.ID, "livello-avviso")
        self.assertEqual(avviso.get_attribute("aria-live"), "polite")
        self.assertEqual(avviso.text,
                         'Il livello "sesta" non c\'è: si gioca al livello Terza: fino a 99.')
        numeri, _ = celle(self.driver)
        self.assertTrue(all(1 <= int(n) <= 99 for n in numeri))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
