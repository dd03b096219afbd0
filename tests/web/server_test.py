#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built page served as a school serves it, through Debian's nginx and Apache with the
rules the build writes into the page's folder: every header, content type, compression and
cache rule on every file, a whole turn in Chromium, framing by another site refused, and a
new release deployed over the old one reaching the browser on reload, which then plays it
offline."""

import gzip
import os
import shutil
import signal
import socket
import subprocess
import sys
import time
import unittest
import urllib.error
import urllib.request

import brotli
from selenium.webdriver.support.ui import WebDriverWait

from browser import (Server, apri, aspetta_service_worker, cartella_pagina, cartella_temporanea,
                     chromium)
from partita import rispondi, turno
from versione import nuova_versione, statici

CARTELLA = cartella_pagina(sys.argv)
SERVI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "servi-pagina.sh")

# What each file must be sent as, by its ending, and whether it travels compressed.
TIPI = {
    ".html": ("text/html", True), ".css": ("text/css", True),
    ".js": ("text/javascript", True), ".wasm": ("application/wasm", True),
    ".svg": ("image/svg+xml", True), ".webmanifest": ("application/manifest+json", True),
    ".png": ("image/png", False), ".mp3": ("audio/mpeg", False),
}
# nginx sends its own name for JavaScript; browsers take both.
JAVASCRIPT = {"text/javascript", "application/javascript"}
# The features the game never uses, which every answer must deny.
NEGATI = ("camera", "microphone", "geolocation", "usb", "payment", "display-capture")
# Brotli for browsers that take it (Debian's nginx has it as an extra module).
CODIFICA = "br"
# The versioned files are kept for good, the others asked again at each visit.
CACHE_VERSIONATI = "public, max-age=31536000, immutable"
CACHE_ALTRI = "no-cache"


def csp_della_pagina(cartella):
    with open(os.path.join(cartella, "index.html"), encoding="utf-8") as f:
        testo = f.read()
    marca = 'http-equiv="Content-Security-Policy" content="'
    inizio = testo.index(marca) + len(marca)
    return testo[inizio:testo.index('"', inizio)]


def porta_libera():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def chiedi(indirizzo, **intestazioni):
    """The raw answer: status, headers and body as sent, without decompressing it."""
    richiesta = urllib.request.Request(indirizzo, headers=intestazioni)
    try:
        with urllib.request.urlopen(richiesta, timeout=10) as r:
            return r.status, r.headers, r.read()
    except urllib.error.HTTPError as e:
        return e.code, e.headers, e.read()


class Servito:
    """One server on a copy of the page of its own, on a free port, through the script that
    `scripts/web.sh --server` runs."""

    def __init__(self, nome):
        self.nome = nome
        # The server's workers run as Debian's web server user: the copy must be readable.
        base = cartella_temporanea(f"gridolo-{nome}-")
        os.chmod(base, 0o755)
        self.cartella = os.path.join(base, "pagina")
        shutil.copytree(CARTELLA, self.cartella, symlinks=True)
        self.indirizzo = f"http://127.0.0.1:{porta_libera()}/"
        self._registro = open(os.path.join(base, "server.log"), "w+", encoding="utf-8")
        self._processo = subprocess.Popen(
            [SERVI, nome, self.indirizzo.split(":")[2].strip("/"), self.cartella],
            stdout=self._registro, stderr=subprocess.STDOUT, start_new_session=True)
        scadenza = time.monotonic() + 20
        while True:
            try:
                chiedi(self.indirizzo)
                return
            except OSError:
                if self._processo.poll() is not None or time.monotonic() > scadenza:
                    self.ferma()
                    raise RuntimeError(f"{nome} did not start:\n{self.registro()}")
                time.sleep(0.1)

    def registro(self):
        self._registro.seek(0)
        return self._registro.read()

    def ferma(self):
        if self._processo.poll() is None:
            self._processo.send_signal(signal.SIGTERM)
            self._processo.wait(20)


def versione(driver):
    driver.set_script_timeout(20)
    return driver.execute_async_script("""
        const fatto = arguments[arguments.length - 1];
        caches.keys().then(fatto);""")


class ServerVeri(unittest.TestCase):
    # The school's own nginx and Apache with the shipped site files, and Apache as a shared
    # host that reads only the page folder's .htaccess.
    SERVER = ("nginx", "apache", "apache-condiviso")

    @classmethod
    def setUpClass(cls):
        cls.server = {}
        for nome in cls.SERVER:
            cls.server[nome] = Servito(nome)
            cls.addClassCleanup(cls.server[nome].ferma)
        cls.driver = chromium()
        cls.addClassCleanup(cls.driver.quit)

    def test_intestazioni_tipi_compressione_e_cache_di_ogni_file(self):
        csp = csp_della_pagina(CARTELLA) + "; frame-ancestors 'self'"
        file = [os.path.relpath(os.path.join(d, f), CARTELLA)
                for d, _, nomi in os.walk(CARTELLA) for f in nomi if not f.startswith(".")]
        versionati = statici(CARTELLA)
        motore = os.path.join(versionati, "motore.wasm")
        self.assertIn(motore, file)
        # Only the entry documents, the service worker and the manifest lie outside it.
        self.assertEqual(sorted(f for f in file if not f.startswith(versionati + "/")),
                         ["index.html", "manifest.webmanifest", "schede.html", "sw.js"])
        for nome, server in self.server.items():
            for percorso in ["", *file]:
                with self.subTest(server=nome, file=percorso):
                    stato, h, corpo = chiedi(server.indirizzo + percorso,
                                             **{"Accept-Encoding": "gzip, br"})
                    self.assertEqual(stato, 200)
                    tipo, compresso = TIPI[os.path.splitext(percorso or "index.html")[1]]
                    ricevuto = h["Content-Type"].split(";")[0]
                    self.assertIn(ricevuto, JAVASCRIPT if tipo == "text/javascript" else {tipo})
                    self.assertEqual(h["Content-Security-Policy"], csp)
                    self.assertEqual(h["X-Content-Type-Options"], "nosniff")
                    self.assertEqual(h["Referrer-Policy"], "no-referrer")
                    permessi = [p.strip() for p in h["Permissions-Policy"].split(",")]
                    for funzione in NEGATI:
                        self.assertIn(f"{funzione}=()", permessi)
                    self.assertEqual(h["Cache-Control"],
                                     CACHE_VERSIONATI if percorso.startswith(versionati + "/")
                                     else CACHE_ALTRI)
                    with open(os.path.join(CARTELLA, percorso or "index.html"), "rb") as f:
                        atteso = f.read()
                    if compresso:
                        self.assertEqual(h["Content-Encoding"], CODIFICA)
                        self.assertIn("Accept-Encoding", h["Vary"])
                        self.assertEqual(brotli.decompress(corpo), atteso)
                    else:
                        self.assertIsNone(h["Content-Encoding"])
                        self.assertEqual(corpo, atteso)
                    # Asked again, an unchanged file costs no body.
                    stato, _, corpo = chiedi(server.indirizzo + percorso,
                                             **{"Accept-Encoding": "gzip, br",
                                                "If-None-Match": h["ETag"]})
                    self.assertEqual((stato, corpo), (304, b""))
            with self.subTest(server=nome, compressione="gzip"):
                _, h, corpo = chiedi(server.indirizzo + motore, **{"Accept-Encoding": "gzip"})
                self.assertEqual(h["Content-Encoding"], "gzip")
                with open(os.path.join(CARTELLA, motore), "rb") as f:
                    self.assertEqual(gzip.decompress(corpo), f.read())
            # The rules, the stamp: written beside the page, never sent.
            for nascosto in (".htaccess", ".nginx.conf", ".nginx-brotli.conf", ".gridolo-pagina"):
                with self.subTest(server=nome, nascosto=nascosto):
                    stato, _, corpo = chiedi(server.indirizzo + nascosto)
                    self.assertEqual(stato, 404)
                    self.assertNotIn(b"Gridolo", corpo)

    def test_un_turno_e_nessuna_cornice_altrui(self):
        # Another site on this machine that puts the page in a frame of its own; the same
        # page from Python's server, which sends no headers, shows that the frame could load.
        altrui = cartella_temporanea("gridolo-cornice-")
        sito = Server(altrui)
        self.addCleanup(sito.ferma)
        senza_regole = Server(CARTELLA)
        self.addCleanup(senza_regole.ferma)

        def incornicia(indirizzo):
            with open(os.path.join(altrui, "cornice.html"), "w", encoding="utf-8") as f:
                f.write(f"<iframe src='{indirizzo}'></iframe>")
            self.driver.get(sito.indirizzo + "cornice.html")
            self.driver.switch_to.frame(0)
            try:
                return WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(
                    "return document.readyState === 'complete' && document.URL"))
            finally:
                self.driver.switch_to.default_content()

        self.assertEqual(incornicia(senza_regole.indirizzo), senza_regole.indirizzo)
        for nome, server in self.server.items():
            with self.subTest(server=nome):
                self.driver.get_log("browser")
                apri(self.driver, server.indirizzo)
                _, _, numero, segno = turno(self.driver)
                self.assertEqual(rispondi(self.driver, str(numero), segno)["feedback"], "Bravo!")
                # The headers raise no complaint in the browser (an unknown feature would).
                registro = [v["message"] for v in self.driver.get_log("browser")]
                self.assertEqual([v for v in registro if "rror" in v or "Refused" in v], [])
                self.assertNotEqual(incornicia(server.indirizzo), server.indirizzo)

    def test_una_nuova_versione_arriva_ricaricando_e_gioca_fuori_linea(self):
        # Servers and page copies of its own, since it changes the page and stops them.
        for nome in self.SERVER:
            with self.subTest(server=nome):
                server = Servito(nome)
                self.addCleanup(server.ferma)
                driver = chromium()
                self.addCleanup(driver.quit)
                apri(driver, server.indirizzo)
                aspetta_service_worker(driver)
                [vecchia] = versione(driver)
                # A new release in place of the old one: a changed file, a new version, the
                # old version's folder gone.
                nuova = nuova_versione(server.cartella, "0123456789abcdef")
                with open(os.path.join(nuova, "gridolo.css"), "a", encoding="utf-8") as f:
                    f.write("body { --rilascio: nuovo; }\n")
                nuovo = ("return getComputedStyle(document.body)"
                         ".getPropertyValue('--rilascio').trim()")
                self.assertEqual(driver.execute_script(nuovo), "")
                # The reload finds the new service worker, which keeps the new files and
                # takes over; the next start shows them.
                apri(driver, server.indirizzo)
                WebDriverWait(driver, 20).until(
                    lambda d: versione(d) == ["gridolo-0123456789abcdef"])
                apri(driver, server.indirizzo)
                self.assertEqual(driver.execute_script(nuovo), "nuovo")
                server.ferma()
                apri(driver, server.indirizzo)
                self.assertEqual(driver.execute_script(nuovo), "nuovo")
                _, _, numero, segno = turno(driver)
                self.assertEqual(rispondi(driver, str(numero), segno)["feedback"], "Bravo!")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
