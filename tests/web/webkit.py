# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""WebKitGTK for the web page's tests: WebKitWebDriver and Selenium's WebKitGTK driver,
with navigatore_webkit.py as the browser on the test X server, whose console file and
PDF of the page's print() stand in for the log and the print command the driver lacks.

Why it exists: WebKit, the engine of Safari on a school's tablets, runs on Debian only as
WebKitGTK; Debian's WebKitWebDriver drives it, but reads no console, prints nothing and
needs a browser program to start, which this layer gives it."""

import base64
import json
import os
import re
import warnings

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.support.ui import WebDriverWait
from selenium.webdriver.webkitgtk.options import Options

NOME = "gridolo-prove"  # as the browser names itself to the driver
NAVIGATORE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "navigatore_webkit.py")

# What WebKit writes for a console message: "[where: ]CONSOLE [SOURCE ]LEVEL message".
RIGA = re.compile(r"(?:^|: )CONSOLE (?:([A-Z]+) )?(LOG|DEBUG|INFO|WARN|WARNING|ERROR) (.*)$")
LIVELLI = {"ERROR": "SEVERE", "WARN": "WARNING", "WARNING": "WARNING"}


class WebKit(webdriver.WebKitGTK):
    """A WebKitGTK window sized `larghezza` × `altezza` with `cartella` as its profile,
    where its console goes to a file; `prima` runs before each document's own scripts."""

    def __init__(self, larghezza, altezza, cartella, prima=None):
        if "DISPLAY" not in os.environ:
            raise WebDriverException("WebKitGTK needs an X server: DISPLAY is not set")
        self._cartella = cartella
        self._console = os.path.join(cartella, "console.txt")
        self._letti = 0
        opzioni = Options()
        opzioni.binary_location = NAVIGATORE
        opzioni.set_capability("browserName", NOME)
        # An empty version and "ANY" platform match no browser.
        for vecchia in ("version", "platform"):
            opzioni.capabilities.pop(vecchia, None)
        # The driver gives a browser of our own no arguments but these.
        opzioni.add_argument("--automation")
        opzioni.add_argument(f"--profilo={cartella}")
        opzioni.add_argument(f"--console={self._console}")
        opzioni.add_argument(f"--stampa={cartella}")
        if prima:
            percorso = os.path.join(cartella, "prima.js")
            with open(percorso, "w", encoding="utf-8") as f:
                f.write(prima)
            opzioni.add_argument(f"--prima={percorso}")
        with warnings.catch_warnings():
            # Selenium's own WebKitGTK driver still passes what it deprecates.
            warnings.simplefilter("ignore", DeprecationWarning)
            super().__init__(executable_path="/usr/bin/WebKitWebDriver", options=opzioni)
        self.set_window_size(larghezza, altezza)

    def set_window_size(self, larghezza, altezza, windowHandle="current"):
        """The window resized, and the page's own handlers run for its new size (the
        driver answers before the page has seen it). The window manager keeps a window
        within the screen."""
        super().set_window_size(larghezza, altezza, windowHandle)
        WebDriverWait(self, 5).until(lambda d: d.execute_script(
            "return [innerWidth, innerHeight]") == list(d.get_window_size().values()))
        self.execute_async_script(
            "const fatto = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(fatto))")

    def print_page(self, opzioni=None):
        """The page printed to PDF, base64 as Selenium gives it, by the browser on request
        (WebKitWebDriver has no print command), with WebDriver's default 1 cm margins."""
        pdf = os.path.join(self._cartella, "foglio.pdf")
        if os.path.exists(pdf):
            os.remove(pdf)
        richiesta = os.path.join(self._cartella, "foglio.json")
        with open(richiesta + ".nuova", "w", encoding="utf-8") as f:
            json.dump({"larghezza": opzioni.page_width if opzioni and opzioni.page_width else 21.59,
                       "altezza": opzioni.page_height if opzioni and opzioni.page_height else 27.94,
                       "margine": 1}, f)
        os.replace(richiesta + ".nuova", richiesta)
        WebDriverWait(self, 20).until(lambda _d: os.path.exists(pdf))
        with open(pdf, "rb") as f:
            return base64.b64encode(f.read()).decode("ascii")

    def get_log(self, tipo):
        """The console since the last call, as Chromium's 'browser' log gives it."""
        if tipo != "browser":
            raise WebDriverException(f"no log {tipo} in WebKitGTK")
        try:
            with open(self._console, encoding="utf-8", errors="replace") as f:
                f.seek(self._letti)
                testo = f.read()
                self._letti = f.tell()
        except FileNotFoundError:
            return []
        voci = []
        for riga in testo.splitlines():
            m = RIGA.match(riga)
            if m:
                voci.append({"level": LIVELLI.get(m[2], "INFO"), "message": m[3],
                             "source": (m[1] or "console-api").lower()})
        return voci
