# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the web page's tests and benchmark share: a static server for the built page on a
free port of 127.0.0.1, counting the bytes it sends, and headless Chromium driven through
chromium-driver."""

import atexit
import functools
import http.server
import os
import shutil
import sys
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait


class _Gestore(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }

    def log_message(self, *args):
        pass

    def log_request(self, code="-", size="-"):
        self.server.annota(self.path)

    def end_headers(self):
        # Every load is a cold one unless the service worker answers.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def copyfile(self, source, outputfile):
        dati = source.read()
        outputfile.write(dati)
        self.server.conta(len(dati))


class _ServerQuieto(http.server.ThreadingHTTPServer):
    daemon_threads = True

    # A browser that goes away mid-file is no fault of the page's.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


class Server:
    """The page's folder served on 127.0.0.1 at a port the system picks, so tests run side
    by side; also records every path asked for and the bytes sent."""

    def __init__(self, cartella):
        self.byte = 0
        self.richieste = []
        self._blocco = threading.Lock()
        gestore = functools.partial(_Gestore, directory=cartella)
        self._server = _ServerQuieto(("127.0.0.1", 0), gestore)
        self._server.conta = self._conta
        self._server.annota = self.richieste.append
        self.indirizzo = f"http://127.0.0.1:{self._server.server_address[1]}/"
        self._filo = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._filo.start()

    def _conta(self, n):
        with self._blocco:
            self.byte += n

    def azzera(self):
        with self._blocco:
            self.byte = 0

    def ferma(self):
        self._server.shutdown()
        self._server.server_close()


def cartella_temporanea(prefisso):
    """A folder removed when the test ends."""
    cartella = tempfile.mkdtemp(prefix=prefisso)
    atexit.register(shutil.rmtree, cartella, ignore_errors=True)
    return cartella


def chromium(larghezza=1280, altezza=800, profilo=None):
    """Headless Chromium with a profile of its own (a fresh one unless given)."""
    opzioni = webdriver.ChromeOptions()
    opzioni.binary_location = "/usr/bin/chromium"
    # No audio stream at all, not even a muted one: on the test sound server it would count
    # among the streams that the sound tests running alongside count as the game's. The
    # page's Web Audio still runs, to a null output.
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
              "--no-first-run", "--no-default-browser-check", "--disable-audio-output",
              "--autoplay-policy=no-user-gesture-required",
              f"--window-size={larghezza},{altezza}"):
        opzioni.add_argument(a)
    opzioni.add_argument(f"--user-data-dir={profilo or cartella_temporanea('gridolo-web-')}")
    opzioni.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opzioni)


def apri(driver, indirizzo):
    """Loads the page and waits until the start-up has put the first board on it."""
    driver.get(indirizzo)
    WebDriverWait(driver, 20).until(
        lambda d: d.execute_script("return document.body.classList.contains('pronto')"))


def aspetta_service_worker(driver):
    """Waits until the page's service worker answers its requests: its copy is then whole."""
    WebDriverWait(driver, 20).until(lambda d: d.execute_script(
        "return navigator.serviceWorker.controller !== null"))


def servi(cartella, alla_fine):
    """The folder served and a fresh browser; `alla_fine` (a test's addCleanup, a class's
    addClassCleanup) closes the browser, then the server, however the test ends."""
    server = Server(cartella)
    alla_fine(server.ferma)
    driver = chromium()
    alla_fine(driver.quit)
    return server, driver


class PaginaCondivisa(unittest.TestCase):
    """Tests that share one server of CARTELLA and one browser, with the page opened anew
    before each test: a browser's start costs more than most tests."""

    CARTELLA = None

    @classmethod
    def setUpClass(cls):
        cls.server, cls.driver = servi(cls.CARTELLA, cls.addClassCleanup)

    def setUp(self):
        apri(self.driver, self.server.indirizzo)

    def js(self, codice, *argomenti):
        return self.driver.execute_script(codice, *argomenti)


def cartella_pagina(argv):
    cartella = argv[1] if len(argv) > 1 else os.environ.get("GRIDOLO_WEB", "")
    if not os.path.isfile(os.path.join(cartella, "index.html")):
        raise SystemExit(f"usage: {argv[0]} BUILT_PAGE_FOLDER")
    return cartella


__all__ = ["Server", "PaginaCondivisa", "chromium", "apri", "aspetta_service_worker", "servi",
           "cartella_pagina", "cartella_temporanea", "By"]
