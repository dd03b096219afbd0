#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's first load as a search engine and a phone meet it: nothing on it moves once
drawn, on a phone either way up, a tablet and a desktop (the browser's own layout-shift
entries, which Chromium alone records); the page says what it is; the picture buttons
keep their pictures' room before the pictures arrive."""

import sys
import unittest

from browser import PaginaCondivisa, apri, cartella_pagina, richiede

# Every layout shift the browser has recorded since the document began, with what moved,
# read once two frames have been drawn after the start-up.
SPOSTAMENTI = """
const fatto = arguments[arguments.length - 1];
const visti = [];
const osservatore = new PerformanceObserver((elenco) => visti.push(...elenco.getEntries()));
osservatore.observe({type: 'layout-shift', buffered: true});
requestAnimationFrame(() => requestAnimationFrame(() => {
  visti.push(...osservatore.takeRecords());
  osservatore.disconnect();
  fatto(visti.map((e) => ({
    valore: e.value,
    cosa: e.sources.map((s) => s.node ? s.node.id || s.node.nodeName : '?'),
  })));
}));"""

# Width, height, device pixels per CSS pixel, mobile: the phone Lighthouse emulates, either
# way up, a tablet and a desktop window.
SCHERMI = [(412, 823, 1.75, True), (823, 412, 1.75, True), (768, 1024, 2, True),
           (1280, 800, 1, False)]


class Caricamento(PaginaCondivisa):
    CARTELLA = cartella_pagina(sys.argv)

    @classmethod
    def setUpClass(cls):
        richiede("cdp")
        super().setUpClass()

    def tearDown(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_nulla_si_sposta_al_primo_caricamento(self):
        for larghezza, altezza, densita, mobile in SCHERMI:
            with self.subTest(schermo=(larghezza, altezza)):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": larghezza, "height": altezza, "deviceScaleFactor": densita,
                    "mobile": mobile})
                apri(self.driver, self.server.indirizzo)
                self.assertEqual(self.driver.execute_async_script(SPOSTAMENTI), [])

    def test_descrizione_e_immagini_dei_pulsanti_con_le_loro_misure(self):
        descrizione = self.js(
            "return document.querySelector('meta[name=\"description\"]')?.content ?? null")
        self.assertRegex(descrizione or "", r"^[A-Z].{40,}")
        self.assertIn("schema", descrizione)
        immagini = self.js("""
            return [...document.querySelectorAll('.pulsante img')].map((i) => [
              i.parentElement.id, i.getAttribute('width'), i.getAttribute('height'),
              String(i.naturalWidth), String(i.naturalHeight)]);""")
        self.assertEqual(sorted(i[0] for i in immagini), ["INVIO", "nuovo"])
        for id, larghezza, altezza, *naturali in immagini:
            with self.subTest(pulsante=id):
                self.assertEqual([larghezza, altezza], naturali)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
