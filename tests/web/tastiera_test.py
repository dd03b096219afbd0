#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page played with the keyboard alone: the window's focus order, Space on the
picture buttons, typing into both boxes, Enter for INVIO, and Alt+S or Tab for the
worksheet."""

import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from browser import PaginaCondivisa, cartella_pagina
from partita import coperti, numeri_e_segni, risolvi, stato


class Tastiera(PaginaCondivisa):
    CARTELLA = cartella_pagina(sys.argv)

    def tasti(self, *tasti):
        ActionChains(self.driver).send_keys(*tasti).perform()

    def indietro(self):
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()

    def fuoco(self):
        return self.driver.execute_script("return document.activeElement.id")

    def test_ordine_del_fuoco(self):
        self.assertEqual(self.fuoco(), "Text1")
        # INVIO is disabled before the first turn, so Tab passes it by.
        visti = []
        for _ in range(2):
            self.tasti(Keys.TAB)
            visti.append(self.fuoco())
        self.assertEqual(visti, ["Combo1", "nuovo"])
        self.tasti(Keys.SPACE)
        self.assertEqual(self.fuoco(), "Text1")
        visti = []
        for _ in range(3):
            self.tasti(Keys.TAB)
            visti.append(self.fuoco())
        self.assertEqual(visti, ["Combo1", "INVIO", "nuovo"])
        self.indietro()
        self.assertEqual(self.fuoco(), "INVIO")

    def test_un_turno_intero_da_tastiera(self):
        for _ in range(2):
            self.tasti(Keys.TAB)
        self.assertEqual(self.fuoco(), "nuovo")
        self.tasti(Keys.SPACE)
        (k,), (j,) = coperti(self.driver)
        numero, segno = risolvi(*numeri_e_segni(self.driver), k, j)
        self.assertEqual(self.fuoco(), "Text1")
        self.tasti(str(numero), Keys.TAB, Keys.BACKSPACE, segno, Keys.TAB)
        self.assertEqual(self.fuoco(), "INVIO")
        self.tasti(Keys.SPACE)
        self.assertEqual(stato(self.driver), {"feedback": "Bravo!", "punteggio": "1", "dialogo": False})
        # A wrong number the same way, and a non-number: the dialog takes the keys until
        # Enter closes it, then what the child types goes into the number box again.
        self.indietro()
        self.indietro()
        self.assertEqual(self.fuoco(), "Text1")
        self.tasti(Keys.END, Keys.BACKSPACE * 3, "abc", Keys.TAB, Keys.TAB, Keys.SPACE)
        self.assertTrue(stato(self.driver)["dialogo"])
        self.assertEqual(self.fuoco(), "avviso-ok")
        # Alt+S waits until the message is closed.
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("s").key_up(Keys.ALT).perform()
        self.assertEqual(self.driver.execute_script("return Combo1.value"), segno)
        self.tasti(Keys.ENTER)
        self.assertEqual(stato(self.driver), {"feedback": "Bravo!", "punteggio": "1", "dialogo": False})
        self.assertEqual(self.fuoco(), "Text1")
        self.tasti(str(numero))
        self.assertEqual(self.driver.execute_script("return Text1.value"), str(numero))

    def test_invio_risponde_dalle_caselle(self):
        # Not before the first turn, while INVIO is off.
        self.tasti("5", Keys.ENTER)
        self.assertEqual(stato(self.driver), {"feedback": "", "punteggio": None, "dialogo": False})
        self.tasti(Keys.TAB, Keys.TAB, Keys.SPACE)
        (k,), (j,) = coperti(self.driver)
        numero, segno = risolvi(*numeri_e_segni(self.driver), k, j)
        self.tasti(str(numero), Keys.ENTER)
        self.assertEqual(stato(self.driver)["punteggio"], "1" if segno == "+" else "-1")
        self.tasti(Keys.TAB, Keys.BACKSPACE, segno, Keys.ENTER)
        self.assertEqual(stato(self.driver)["feedback"], "Bravo!")
        self.assertEqual(self.fuoco(), "Combo1")
        # A non-number from Enter: the dialog, and Enter closes it without answering again.
        self.indietro()
        self.tasti(Keys.END, Keys.BACKSPACE * 3, "x", Keys.ENTER)
        self.assertEqual(self.fuoco(), "avviso-ok")
        punteggio = stato(self.driver)["punteggio"]
        self.tasti(Keys.ENTER)
        self.assertEqual(stato(self.driver), {"feedback": "Bravo!", "punteggio": punteggio,
                                              "dialogo": False})
        self.assertEqual(self.fuoco(), "Text1")

    def test_voce_del_menu_raggiunta_col_tab(self):
        self.indietro()
        self.assertEqual(self.fuoco(), "mnusttampa")
        self.assertEqual(self.driver.execute_script(
            "return document.activeElement.getAttribute('aria-keyshortcuts')"), "Alt+S")
        self.tasti(Keys.ENTER)
        self.assertEqual(self.driver.execute_script("return [Combo1.value, INVIO.disabled]"),
                         ["", True])

    def test_alt_s_stampa_e_vuota_la_tendina(self):
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("s").key_up(Keys.ALT).perform()
        self.assertEqual(
            self.driver.execute_script(
                "return [Combo1.value, Combo1_voci.children.length, Label8.hidden, Label7.hidden,"
                " Label8.textContent, Label7.textContent, Label9.hidden, nuovo.hidden]"),
            ["", 0, False, False, "Punteggio =", "0", False, False])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
