#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The sign box's list of entries, as a child meets it: shown under its arrow and picked
with the mouse, gone through and picked with the keys (Enter with the list open picks and
does not answer), gone for good after printing; and a whole turn played with taps alone on
a tablet, with every control whole and within reach on a tablet either way up and on a
phone lying down."""

import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys

from browser import MOTORE, By, PaginaCondivisa, cartella_pagina
from partita import turno, turno_in_corso

# What the list shows: whether it is open, the entry gone to, and the box's text.
STATO = """
return {aperta: !Combo1_voci.hidden, espansa: Combo1.getAttribute('aria-expanded'),
        attiva: Combo1.getAttribute('aria-activedescendant'), testo: Combo1.value,
        esito: Label6.textContent, dialogo: avviso.open};"""

# The middle of where an element takes a press: a box's text, left of any arrow inside it.
MEZZO = """
const mezzo = (el) => {
  const r = el.getBoundingClientRect();
  const destra = parseFloat(getComputedStyle(el).paddingRight) * r.width / el.offsetWidth;
  return [r.left + (r.width - destra) / 2, r.top + r.height / 2];
};"""

# Whether an element, scrolled into view, lies whole in the window and is what a press at
# its middle meets.
RAGGIUNGIBILE = MEZZO + """
const el = document.getElementById(arguments[0]);
el.scrollIntoView({block: 'nearest', inline: 'nearest'});
const r = el.getBoundingClientRect();
const dentro = r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5
  && r.bottom <= innerHeight + 0.5 && r.width > 0 && r.height > 0;
return dentro && el.contains(document.elementFromPoint(...mezzo(el)));"""

TOCCABILI = ["mnusttampa", "Text1", "Combo1", "Combo1_freccia", "INVIO", "nuovo"]


class Tendina(PaginaCondivisa):
    CARTELLA = cartella_pagina(sys.argv)

    def stato(self):
        return self.js(STATO)

    def tasti(self, *tasti):
        """Each key pressed in turn; a pair (Keys.ALT, key) is the key with Alt held."""
        azioni = ActionChains(self.driver)
        for tasto in tasti:
            if isinstance(tasto, tuple):
                azioni.key_down(tasto[0]).send_keys(tasto[1]).key_up(tasto[0])
            else:
                azioni.send_keys(tasto)
        azioni.perform()

    def test_freccia_mostra_l_elenco_e_il_mouse_sceglie(self):
        _, _, numero, segno = turno(self.driver)
        self.driver.find_element(By.ID, "Combo1_freccia").click()
        self.assertEqual(self.stato()["espansa"], "true")
        voci = self.js("return [...Combo1_voci.children].map(v => v.textContent)")
        self.assertEqual(voci, ["+", "-"])
        for k in range(2):
            with self.subTest(voce=k):
                self.assertTrue(self.js(RAGGIUNGIBILE, f"Combo1_voce{k}"))
        self.driver.find_element(By.ID, f"Combo1_voce{voci.index(segno)}").click()
        stato = self.stato()
        self.assertEqual((stato["testo"], stato["aperta"], stato["espansa"]),
                         (segno, False, "false"))
        # The arrow again closes what it opened; a press elsewhere closes it too.
        for chiudi in ("Combo1_freccia", "Label6"):
            with self.subTest(chiude=chiudi):
                self.driver.find_element(By.ID, "Combo1_freccia").click()
                self.assertTrue(self.stato()["aperta"])
                self.driver.find_element(By.ID, chiudi).click()
                self.assertFalse(self.stato()["aperta"])
        self.driver.find_element(By.ID, "Text1").send_keys(str(numero))
        self.driver.find_element(By.ID, "INVIO").click()
        self.assertEqual(self.stato()["esito"], "Bravo!")

    def test_tasti_aprono_scorrono_scelgono_e_chiudono(self):
        turno(self.driver)
        giu, su = Keys.DOWN, Keys.UP
        alt_giu, alt_su = (Keys.ALT, Keys.DOWN), (Keys.ALT, Keys.UP)
        # The box's text, the keys, then (open, entry gone to, text): Down opens at the
        # entry the box holds, at the first when it holds none.
        for testo, tasti, atteso in (
                ("+", (giu,), (True, "Combo1_voce0", "+")),
                ("-", (giu,), (True, "Combo1_voce1", "-")),
                ("", (giu,), (True, "Combo1_voce0", "")),
                ("+", (giu, giu), (True, "Combo1_voce1", "+")),
                ("-", (giu, giu), (True, "Combo1_voce0", "-")),
                ("+", (giu, giu, giu), (True, "Combo1_voce0", "+")),
                ("+", (su,), (True, "Combo1_voce1", "+")),
                ("+", (alt_giu,), (True, None, "+")),
                ("+", (giu, giu, Keys.ENTER), (False, None, "-")),
                ("-", (giu, Keys.ENTER), (False, None, "-")),
                ("+", (su, Keys.ENTER), (False, None, "-")),
                ("+", (giu, giu, Keys.ESCAPE), (False, None, "+")),
                ("+", (giu, alt_su), (False, None, "+")),
                ("+", (giu, giu, "x"), (False, None, "+x")),
                ("+", (giu, Keys.TAB), (False, None, "+"))):
            with self.subTest(testo=testo, tasti=tasti):
                # Each case from a closed list, whatever the one before left.
                self.js("Text1.focus(); Combo1.value = arguments[0]; Combo1.focus();"
                        "Combo1.setSelectionRange(Combo1.value.length, Combo1.value.length);",
                        testo)
                self.tasti(*tasti)
                stato = self.stato()
                self.assertEqual((stato["aperta"], stato["attiva"], stato["testo"]), atteso)
                self.assertEqual(stato["espansa"], "true" if atteso[0] else "false")
                # Enter that picked an entry pressed no INVIO.
                self.assertEqual((stato["esito"], stato["dialogo"]), ("", False))
                # The focus going elsewhere closes what is open.
                self.js("Text1.focus()")
                self.assertFalse(self.stato()["aperta"])

    def test_dopo_la_stampa_nessun_elenco_da_aprire(self):
        self.driver.find_element(By.ID, "mnusttampa").click()
        self.driver.find_element(By.ID, "Combo1_freccia").click()
        self.assertFalse(self.stato()["aperta"])
        self.driver.find_element(By.ID, "Combo1").send_keys(Keys.DOWN)
        self.assertFalse(self.stato()["aperta"])
        # A plain text box from then on, as a screen reader tells it: no list to expand.
        self.assertEqual(self.js("return ['role', 'aria-expanded'].map(a => Combo1.getAttribute(a))"),
                         [None, None])
        self.assertEqual(self.js("return Combo1_voci.children.length"), 0)


class Tocco(PaginaCondivisa):
    """A touch screen: Chromium's DevTools emulate one, Firefox takes WebDriver's touch
    actions."""

    CARTELLA = cartella_pagina(sys.argv)

    @classmethod
    def setUpClass(cls):
        if MOTORE == "webkit":
            raise unittest.SkipTest("WebKitWebDriver hands touch actions to the page as a mouse's")
        super().setUpClass()

    def schermo(self, larghezza, altezza):
        if MOTORE == "chromium":
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": larghezza, "height": altezza, "deviceScaleFactor": 1, "mobile": True})
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                        {"enabled": True, "maxTouchPoints": 5})
        else:
            self.driver.set_window_size(larghezza, altezza)
        self.driver.get(self.server.indirizzo)
        self.js("window.__tocchi = []; window.__nuovi = 0;"
                "document.addEventListener('pointerdown', e => __tocchi.push(e.pointerType));"
                "nuovo.addEventListener('click', () => __nuovi++);")

    def tearDown(self):
        if MOTORE == "chromium":
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        else:
            self.driver.set_window_size(1280, 800)

    def tocca(self, id):
        x, y = self.js(MEZZO + "return mezzo(document.getElementById(arguments[0]));", id)
        if MOTORE == "chromium":
            for tipo, punti in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
                self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                            {"type": tipo, "touchPoints": punti})
        else:
            azioni = ActionBuilder(self.driver,
                                   mouse=PointerInput(interaction.POINTER_TOUCH, "dito"))
            azioni.pointer_action.move_to_location(round(x), round(y)).pointer_down().pointer_up()
            azioni.perform()

    def test_un_turno_a_tocchi(self):
        self.schermo(1024, 768)
        self.tocca("nuovo")
        _, _, numero, segno = turno_in_corso(self.driver)
        self.tocca("Text1")
        self.assertEqual(self.js("return [document.activeElement.id, Text1.inputMode]"),
                         ["Text1", "decimal"])
        ActionChains(self.driver).send_keys(str(numero)).perform()
        self.tocca("Combo1_freccia")
        self.tocca(f"Combo1_voce{['+', '-'].index(segno)}")
        self.tocca("INVIO")
        self.assertEqual(self.js("return [Combo1.value, Label6.textContent, Label7.textContent]"),
                         [segno, "Bravo!", "1"])
        self.assertEqual(set(self.js("return __tocchi")), {"touch"})
        # Two quick taps are two turns, with no zoom in between.
        for _ in range(2):
            self.tocca("nuovo")
        self.assertEqual(self.js("return [__nuovi, visualViewport.scale, Label6.textContent]"),
                         [3, 1, ""])

    def test_ogni_controllo_intero_e_raggiungibile(self):
        for larghezza, altezza in ((1024, 768), (768, 1024), (740, 360), (640, 320)):
            with self.subTest(schermo=(larghezza, altezza)):
                self.schermo(larghezza, altezza)
                for id in TOCCABILI:
                    self.assertTrue(self.js(RAGGIUNGIBILE, id), id)
                self.tocca("Combo1_freccia")
                for id in ("Combo1_voce0", "Combo1_voce1"):
                    self.assertTrue(self.js(RAGGIUNGIBILE, id), id)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
