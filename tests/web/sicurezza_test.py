#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""A page a school can trust: its Content-Security-Policy allows its own origin only, with
'wasm-unsafe-eval' and no 'unsafe-eval'; the game works under it; every file comes from the
page's own origin; nothing is kept about the child."""

import glob
import os
import sys
import unittest
from html.parser import HTMLParser

from browser import apri, cartella_pagina, errori_console, servi
from partita import rispondi, turno

CARTELLA = cartella_pagina(sys.argv)


class Elementi(HTMLParser):
    def __init__(self):
        super().__init__()
        self.trovati = []

    def handle_starttag(self, tag, attrs):
        self.trovati.append((tag, dict(attrs)))


def regole(csp):
    return {parti[0]: parti[1:] for parti in (r.split() for r in csp.split(";") if r.strip())}


class Sicurezza(unittest.TestCase):
    def test_la_politica_del_documento(self):
        with open(os.path.join(CARTELLA, "index.html"), encoding="utf-8") as f:
            pagina = Elementi()
            pagina.feed(f.read())
        [meta] = [a for t, a in pagina.trovati
                  if t == "meta" and a.get("http-equiv") == "Content-Security-Policy"]
        csp = regole(meta["content"])
        self.assertEqual(csp["default-src"], ["'self'"])
        self.assertEqual(csp["script-src"], ["'self'", "'wasm-unsafe-eval'"])
        self.assertEqual(csp["object-src"], ["'none'"])
        for direttiva, fonti in csp.items():
            self.assertTrue(set(fonti) <= {"'self'", "'none'", "'wasm-unsafe-eval'"},
                            f"{direttiva} {fonti}")
        # Nothing inline that the policy would have to allow.
        for tag, attributi in pagina.trovati:
            self.assertNotIn("style", attributi, tag)
            self.assertFalse(any(a.startswith("on") for a in attributi), tag)
            if tag == "script":
                self.assertIn("src", attributi)
        self.assertNotIn("style", [t for t, _ in pagina.trovati])
        # Nor code made from text at run time.
        for js in glob.glob(os.path.join(CARTELLA, "**", "*.js"), recursive=True):
            with open(js, encoding="utf-8") as f:
                codice = f.read()
            self.assertNotRegex(codice, r"\beval\(|new Function\(", js)

    def test_gioca_sotto_la_politica_con_i_soli_file_propri(self):
        server, driver = servi(CARTELLA, self.addCleanup)
        apri(driver, server.indirizzo)
        for _ in range(3):
            _, _, numero, segno = turno(driver)
            self.assertEqual(rispondi(driver, str(numero), segno)["feedback"], "Bravo!")
        rispondi(driver, "abc", "+")
        driver.find_element("id", "avviso-ok").click()
        risorse = driver.execute_script(
            "return performance.getEntriesByType('resource').map(r => r.name)")
        self.assertTrue(risorse)
        for r in risorse:
            self.assertTrue(r.startswith(server.indirizzo), r)
        conservato = driver.execute_script("""
            return [document.cookie, localStorage.length, sessionStorage.length,
                    (await indexedDB.databases()).length];""")
        self.assertEqual(conservato, ["", 0, 0, 0])
        self.assertEqual(errori_console(driver), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
