# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the web page's tests and benchmark share: a static server for the built page on a
free port of 127.0.0.1, counting the bytes it sends, and the browser engines.

Every engine is driven through Selenium's WebDriver interface, so one test serves all:
  chromium  headless Chromium through chromium-driver;
  firefox   headless Firefox ESR through puppeteer-core over WebDriver BiDi (firefox.py);
  webkit    WebKitGTK through WebKitWebDriver on the X server of DISPLAY (webkit.py).
The engine of a run is GRIDOLO_MOTORE (chromium unless set). navigatore() starts it; every
driver has `motore`, its engine's name, and get_log("browser") gives its console since the
last call in Chromium's form ({"level": "SEVERE" | "WARNING" | "INFO", "message",
"source"}). Keys and pointers go through Selenium's ActionChains in every engine.
Where an engine's driver lacks a command, richiede(comando) skips the test, or in
setUpClass the class, with the reason: "cdp" (Chromium's DevTools protocol,
execute_cdp_cmd), "stampa_in_scala" (print_page at true size). What a test can check in
each engine another way has a helper here (nomi_accessibili, errori_console), or the
engine's driver does it another way: WebKit's print_page has its browser print the page,
its get_log reads the console that browser writes to a file; in Firefox the page's
print() goes silently to a PDF file, as no dialog may hold the page.
`prima` (a script's text) runs before each document's own scripts, in every engine."""

import atexit
import functools
import http.server
import os
import re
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
        if self.server.senza_cache:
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

    def __init__(self, cartella, senza_cache=True):
        """senza_cache=False serves as a plain static server does, leaving the browser its
        own cache: the service worker's copy then takes what the page has just loaded."""
        self.byte = 0
        self.richieste = []
        self._blocco = threading.Lock()
        gestore = functools.partial(_Gestore, directory=cartella)
        self._server = _ServerQuieto(("127.0.0.1", 0), gestore)
        self._server.conta = self._conta
        self._server.senza_cache = senza_cache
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


MOTORI = ("chromium", "firefox", "webkit")
MOTORE = os.environ.get("GRIDOLO_MOTORE", "chromium")
if MOTORE not in MOTORI:
    raise SystemExit(f"GRIDOLO_MOTORE={MOTORE}: not one of {', '.join(MOTORI)}")

# The commands an engine's driver does not have, and why.
MANCANTI = {
    "firefox": {"cdp": "Firefox is driven over WebDriver BiDi, without Chromium's DevTools protocol"},
    "webkit": {"cdp": "WebKitWebDriver has no Chromium DevTools protocol",
               # Its print() goes nowhere under automation; the browser prints on request.
               "stampa_in_scala": "WebKitGTK's print operation scales the page to its own "
                                  "measure: the paper's text is checked, not its sizes"},
}


def richiede(comando):
    """Skips the test (or, in setUpClass, the class) where this run's engine cannot give
    `comando`."""
    motivo = MANCANTI.get(MOTORE, {}).get(comando)
    if motivo:
        raise unittest.SkipTest(motivo)


def chromium(larghezza=1280, altezza=800, profilo=None, prima=None, schermo=False):
    """Headless Chromium with a profile of its own (a fresh one unless given); with
    `schermo`, a window on the X server of DISPLAY that gives screen readers its tree."""
    opzioni = webdriver.ChromeOptions()
    opzioni.binary_location = "/usr/bin/chromium"
    opzioni.add_argument("--force-renderer-accessibility" if schermo else "--headless=new")
    # No audio stream at all, not even a muted one: on the test sound server it would count
    # among the streams that the sound tests running alongside count as the game's. The
    # page's Web Audio still runs, to a null output, under the browser's own autoplay rule.
    for a in ("--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
              "--no-first-run", "--no-default-browser-check", "--disable-audio-output",
              f"--window-size={larghezza},{altezza}"):
        opzioni.add_argument(a)
    opzioni.add_argument(f"--user-data-dir={profilo or cartella_temporanea('gridolo-web-')}")
    opzioni.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opzioni)
    driver.motore = "chromium"
    if prima:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": prima})
    return driver


def navigatore(larghezza=1280, altezza=800, profilo=None, prima=None, motore=None,
               schermo=False):
    """This run's engine (or `motore`), with a profile of its own (a fresh one unless
    given) and a viewport of `larghezza` × `altezza` CSS px; with `schermo` (Chromium and
    Firefox), in a window on the X server of DISPLAY, as a screen reader needs it."""
    motore = motore or MOTORE
    profilo = profilo or cartella_temporanea(f"gridolo-{motore}-")
    if motore == "chromium":
        return chromium(larghezza, altezza, profilo, prima, schermo)
    if motore == "firefox":
        from firefox import Firefox
        driver = Firefox(larghezza, altezza, profilo, prima, schermo)
    else:
        from webkit import WebKit
        driver = WebKit(larghezza, altezza, profilo, prima)
    driver.motore = motore
    return driver


def nomi_accessibili(driver, attesi):
    """The accessible names of the elements of `attesi` (id: expected name). Firefox's
    driver computes no name but finds elements by one: there an element gets its expected
    name when the accessibility tree finds it by that name, else the ids it finds."""
    if driver.motore == "firefox":
        return {id: nome if id in (trovati := driver.ids_con_nome(nome)) else trovati
                for id, nome in attesi.items()}
    return {id: driver.find_element(By.ID, id).accessible_name for id in attesi}


# What an engine writes, at whatever level, when the page breaks its security rules.
SICUREZZA = re.compile(r"Content.Security.Policy|Refused to|blocked|[Ii]nsecure|Mixed Content")


def errori_console(driver):
    """The console's errors and security messages since the last look."""
    return [v["message"] for v in driver.get_log("browser")
            if v["level"] == "SEVERE" or v.get("source") == "security"
            or SICUREZZA.search(v["message"])]


def apri(driver, indirizzo):
    """Loads the page and waits until the start-up has put the first board on it."""
    driver.get(indirizzo)
    WebDriverWait(driver, 20).until(
        lambda d: d.execute_script("return document.body.classList.contains('pronto')"))


def aspetta_service_worker(driver):
    """Waits until the page's service worker answers its requests: its copy is then whole."""
    WebDriverWait(driver, 20).until(lambda d: d.execute_script(
        "return navigator.serviceWorker.controller !== null"))


def servi(cartella, alla_fine, prima=None):
    """The folder served and a fresh browser of this run's engine; `alla_fine` (a test's
    addCleanup, a class's addClassCleanup) closes the browser, then the server, however
    the test ends."""
    server = Server(cartella)
    alla_fine(server.ferma)
    driver = navigatore(prima=prima)
    alla_fine(driver.quit)
    return server, driver


class PaginaCondivisa(unittest.TestCase):
    """Tests that share one server of CARTELLA and one browser, with the page opened anew
    before each test: a browser's start costs more than most tests. PRIMA, if set, runs
    before each document's own scripts."""

    CARTELLA = None
    PRIMA = None

    @classmethod
    def setUpClass(cls):
        cls.server, cls.driver = servi(cls.CARTELLA, cls.addClassCleanup, cls.PRIMA)

    def setUp(self):
        apri(self.driver, self.server.indirizzo)

    def js(self, codice, *argomenti):
        return self.driver.execute_script(codice, *argomenti)


def cartella_pagina(argv):
    cartella = argv[1] if len(argv) > 1 else os.environ.get("GRIDOLO_WEB", "")
    if not os.path.isfile(os.path.join(cartella, "index.html")):
        raise SystemExit(f"usage: {argv[0]} BUILT_PAGE_FOLDER")
    return cartella


__all__ = ["Server", "PaginaCondivisa", "chromium", "navigatore", "apri", "aspetta_service_worker",
           "servi", "cartella_pagina", "cartella_temporanea", "richiede", "nomi_accessibili",
           "errori_console", "MOTORE", "MOTORI", "By"]
