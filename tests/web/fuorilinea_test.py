#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""After one visit the web page plays offline: with its server stopped, a reload still
starts the game and plays a turn, sounds included; a new release replaces the old cache."""

import os
import shutil
import socket
import sys
import unittest

from selenium.webdriver.support.ui import WebDriverWait

from browser import apri, aspetta_service_worker, cartella_pagina, cartella_temporanea, servi
from partita import rispondi, turno
from versione import nuova_versione, statici

CARTELLA = cartella_pagina(sys.argv)


def cache(driver):
    driver.set_script_timeout(20)
    return driver.execute_async_script("""
        const fatto = arguments[arguments.length - 1];
        caches.keys().then(async nomi => fatto(await Promise.all(nomi.map(async n =>
          [n, (await (await caches.open(n)).keys()).map(r => new URL(r.url).pathname)]))));""")


class FuoriLinea(unittest.TestCase):
    def test_gioca_senza_server(self):
        server, driver = servi(CARTELLA, self.addCleanup)
        apri(driver, server.indirizzo)
        aspetta_service_worker(driver)
        indirizzo = server.indirizzo
        server.ferma()
        driver.get(indirizzo)
        apri(driver, indirizzo)
        _, _, numero, segno = turno(driver)
        self.assertEqual(rispondi(driver, str(numero), segno)["feedback"], "Bravo!")
        # The cues come from the cache too.
        nomi = dict(cache(driver))
        self.assertEqual(len(nomi), 1)
        tenuti = next(iter(nomi.values()))
        versionati = "/" + statici(CARTELLA)
        for file in ("/", f"{versionati}/motore.wasm", f"{versionati}/suoni/legno.mp3",
                     f"{versionati}/suoni/bene/bene5.mp3"):
            self.assertIn(file, tenuti)

    def test_un_server_che_non_risponde(self):
        # A hung server takes the connection and never answers: the kept copy starts the game.
        server, driver = servi(CARTELLA, self.addCleanup)
        apri(driver, server.indirizzo)
        aspetta_service_worker(driver)
        indirizzo = server.indirizzo
        server.ferma()
        muto = socket.socket()
        self.addCleanup(muto.close)
        muto.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        muto.bind(("127.0.0.1", int(indirizzo.rstrip("/").rsplit(":", 1)[1])))
        muto.listen(64)
        apri(driver, indirizzo)
        _, _, numero, segno = turno(driver)
        self.assertEqual(rispondi(driver, str(numero), segno)["feedback"], "Bravo!")

    def test_manifesto_per_installarla(self):
        server, driver = servi(CARTELLA, self.addCleanup)
        apri(driver, server.indirizzo)
        manifesto = driver.execute_script("""
            const m = await fetch(document.querySelector('link[rel=manifest]').href);
            const dati = await m.json();
            const icone = await Promise.all(dati.icons.map(async i =>
              [i.src, i.sizes, (await fetch(i.src)).ok]));
            return [dati.name, dati.start_url, dati.display, icone];""")
        self.assertEqual(manifesto[:3], ["Gridolo facile", ".", "standalone"])
        versionati = statici(CARTELLA)
        self.assertIn([f"{versionati}/icona.svg", "any", True], manifesto[3])
        self.assertIn([f"{versionati}/icona-512.png", "512x512", True], manifesto[3])

    def test_una_nuova_versione_sostituisce_la_vecchia(self):
        copia = os.path.join(cartella_temporanea("gridolo-versioni-"), "pagina")
        shutil.copytree(CARTELLA, copia)
        server, driver = servi(copia, self.addCleanup)
        apri(driver, server.indirizzo)
        aspetta_service_worker(driver)
        nuova_versione(copia, "nuova")
        driver.execute_script("navigator.serviceWorker.getRegistration().then(r => r.update())")
        WebDriverWait(driver, 20).until(lambda d: [n for n, _ in cache(d)] == ["gridolo-nuova"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
