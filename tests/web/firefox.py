# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Firefox ESR for the web page's tests, driven by puppeteer-core over WebDriver BiDi in a
Node process of its own (strumenti/ponte_firefox.mjs), behind the part of Selenium's
WebDriver interface that the tests use: the same test code drives every engine.

Why it exists: Debian packages no geckodriver, the driver Selenium needs for Firefox, and
nothing is downloaded at test time; puppeteer-core, pinned in strumenti/'s lock file,
speaks Firefox's own WebDriver BiDi instead, and only from Node."""

import base64
import json
import os
import subprocess
import threading

from selenium.common.exceptions import (JavascriptException, NoSuchElementException,
                                        WebDriverException)
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.remote.command import Command

PONTE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "strumenti", "ponte_firefox.mjs")

# Selenium's key codes as puppeteer names them.
TASTI = {
    Keys.BACKSPACE: "Backspace", Keys.TAB: "Tab", Keys.RETURN: "Enter", Keys.ENTER: "Enter",
    Keys.SHIFT: "Shift", Keys.CONTROL: "Control", Keys.ALT: "Alt", Keys.META: "Meta",
    Keys.ESCAPE: "Escape", Keys.SPACE: " ", Keys.PAGE_UP: "PageUp", Keys.PAGE_DOWN: "PageDown",
    Keys.END: "End", Keys.HOME: "Home", Keys.LEFT: "ArrowLeft", Keys.UP: "ArrowUp",
    Keys.RIGHT: "ArrowRight", Keys.DOWN: "ArrowDown", Keys.INSERT: "Insert",
    Keys.DELETE: "Delete", **{getattr(Keys, f"F{n}"): f"F{n}" for n in range(1, 13)},
}
MODIFICATORI = {"Shift", "Control", "Alt", "Meta"}
LIVELLI = {"error": "SEVERE", "assert": "SEVERE", "warn": "WARNING", "warning": "WARNING"}



def preferenze(profilo, schermo):
    """Headless, the page's print() to a PDF file in the profile, without the dialog that
    would hold the page; in a window, the browser's own print dialog. Sound keeps
    Firefox's own autoplay rule, as a child's browser has it."""
    if schermo:
        return {}
    return {
        "print.always_print_silent": True,
        "print.show_print_progress": False,
        "print_printer": "Mozilla Save to PDF",
        "print.printer_Mozilla_Save_to_PDF.print_to_file": True,
        "print.printer_Mozilla_Save_to_PDF.print_to_filename": os.path.join(profilo, "stampa.pdf"),
    }


def sequenza_tasti(testo):
    """Selenium's send_keys text as the bridge's steps: plain text typed, a modifier held
    until it comes again or the text ends."""
    passi, tenuti = [], []
    for c in testo:
        nome = TASTI.get(c)
        if c == Keys.NULL:
            passi += [["su", m] for m in reversed(tenuti)]
            tenuti = []
        elif nome in MODIFICATORI:
            if nome in tenuti:
                tenuti.remove(nome)
                passi.append(["su", nome])
            else:
                tenuti.append(nome)
                passi.append(["giu", nome])
        elif nome:
            passi.append(["premi", nome])
        elif passi and passi[-1][0] == "testo":
            passi[-1][1] += c
        else:
            passi.append(["testo", c])
    return passi + [["su", m] for m in reversed(tenuti)]


class Elemento:
    """An element of the page, found again at each use as the `indice`-th match of its
    CSS selector."""

    def __init__(self, driver, selettore, indice=0):
        self._driver = driver
        self.selettore = selettore
        self.indice = indice

    def _js(self, codice, *argomenti):
        return self._driver.execute_script(codice, self, *argomenti)

    def click(self):
        self._driver._chiedi("clic", selettore=self.selettore, indice=self.indice)

    def send_keys(self, *testo):
        # As WebDriver does: the focus on the element, the caret at the end of its text.
        self._js("""const e = arguments[0];
            if (document.activeElement !== e) {
              e.focus();
              try { e.setSelectionRange(e.value.length, e.value.length); } catch (_) {}
            }""")
        self._driver._chiedi("azioni", passi=sequenza_tasti("".join(testo)))

    def clear(self):
        self._js("const e = arguments[0]; e.value = '';"
                 " e.dispatchEvent(new Event('input', {bubbles: true}));"
                 " e.dispatchEvent(new Event('change', {bubbles: true}));")

    @property
    def text(self):
        return self._js("return arguments[0].innerText")

    @property
    def tag_name(self):
        return self._js("return arguments[0].localName")

    @property
    def rect(self):
        return self._js("const r = arguments[0].getBoundingClientRect();"
                        " return {x: r.x, y: r.y, width: r.width, height: r.height}")

    def get_attribute(self, nome):
        return self._js("return arguments[0].getAttribute(arguments[1])", nome)

    def get_property(self, nome):
        return self._js("return arguments[0][arguments[1]]", nome)

    def is_enabled(self):
        return not self._js("return arguments[0].disabled === true")

    def is_displayed(self):
        return self._js("return arguments[0].checkVisibility()")

    @property
    def accessible_name(self):
        raise WebDriverException("Firefox over BiDi computes no accessible name; "
                                 "use ids_con_nome(name)")


class Firefox:
    """Headless Firefox ESR with a profile of its own, or with `schermo` a window on the X
    server of DISPLAY; `prima` runs before each document's own scripts."""

    name = "firefox"

    def __init__(self, larghezza, altezza, profilo, prima=None, schermo=False):
        self._processo = subprocess.Popen(
            ["node", PONTE], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
            cwd=os.path.dirname(PONTE))
        self._numero = 0
        self._blocco = threading.Lock()
        self._tempo_script = 30000
        self._registro = []
        self.versione = self._chiedi(
            "avvia", eseguibile="/usr/bin/firefox-esr", profilo=profilo, larghezza=larghezza,
            altezza=altezza, prima=prima, preferenze=preferenze(profilo, schermo), schermo=schermo)

    def _chiedi(self, comando, **argomenti):
        with self._blocco:
            self._numero += 1
            self._processo.stdin.write(json.dumps({"id": self._numero, "comando": comando,
                                                   **argomenti}) + "\n")
            self._processo.stdin.flush()
            riga = self._processo.stdout.readline()
        if not riga:
            raise WebDriverException(f"the Firefox bridge ended during {comando}")
        risposta = json.loads(riga)
        if "errore" in risposta:
            eccezione = JavascriptException if comando == "esegui" else WebDriverException
            raise eccezione(f"{comando}: {risposta['errore']}")
        return risposta["ok"]

    @staticmethod
    def _argomento(a):
        return {"__selettore": a.selettore, "__indice": a.indice} if isinstance(a, Elemento) else a

    def _esegui(self, codice, argomenti, asincrono):
        return self._chiedi("esegui", codice=codice, asincrono=asincrono,
                            tempo=self._tempo_script,
                            argomenti=[self._argomento(a) for a in argomenti])

    def get(self, indirizzo):
        self._chiedi("apri", url=indirizzo)

    def execute_script(self, codice, *argomenti):
        return self._esegui(codice, argomenti, False)

    def execute_async_script(self, codice, *argomenti):
        return self._esegui(codice, argomenti, True)

    def set_script_timeout(self, secondi):
        self._tempo_script = int(secondi * 1000)

    def find_elements(self, by=By.ID, valore=None):
        selettore = {By.ID: f'[id="{valore}"]', By.CSS_SELECTOR: valore}.get(by)
        if selettore is None:
            raise WebDriverException(f"locator {by} is not supported for Firefox")
        quanti = self.execute_script("return document.querySelectorAll(arguments[0]).length",
                                     selettore)
        return [Elemento(self, selettore, n) for n in range(quanti)]

    def find_element(self, by=By.ID, valore=None):
        trovati = self.find_elements(by, valore)
        if not trovati:
            raise NoSuchElementException(f"no element {by} {valore!r}")
        return trovati[0]

    def ids_con_nome(self, nome):
        """The ids of the elements whose accessible name is `nome`, from Firefox's
        accessibility tree."""
        return self._chiedi("conNome", nome=nome)

    def set_window_size(self, larghezza, altezza):
        self._chiedi("finestra", larghezza=larghezza, altezza=altezza)

    def get_screenshot_as_png(self):
        return base64.b64decode(self._chiedi("schermata"))

    def save_screenshot(self, percorso):
        with open(percorso, "wb") as f:
            f.write(self.get_screenshot_as_png())
        return True

    def print_page(self, opzioni=None):
        """The page printed to PDF, base64 as Selenium gives it, with WebDriver's default
        1 cm margins."""
        larghezza = opzioni.page_width if opzioni and opzioni.page_width else 21.59
        altezza = opzioni.page_height if opzioni and opzioni.page_height else 27.94
        return self._chiedi("stampa", larghezza=larghezza, altezza=altezza, margine=1,
                            sfondo=bool(opzioni and opzioni.background))

    def get_log(self, tipo):
        """The console since the last call, as Chromium's 'browser' log gives it."""
        if tipo != "browser":
            raise WebDriverException(f"no log {tipo} in Firefox")
        return [{"level": LIVELLI.get(v["level"], "INFO"), "message": v["message"],
                 "source": v["source"]} for v in self._chiedi("registro")]

    def execute(self, comando, parametri=None):
        """Selenium's ActionChains hands its W3C actions here."""
        if comando == Command.W3C_CLEAR_ACTIONS:
            return None
        if comando != Command.W3C_ACTIONS:
            raise WebDriverException(f"command {comando} is not supported for Firefox")
        self._chiedi("azioni", passi=self._passi(parametri["actions"]))
        return None

    def _passi(self, sorgenti):
        """The sources' actions tick by tick, as the bridge's steps."""
        passi, dove, premuti = [], {}, set()
        for tick in range(max(len(s["actions"]) for s in sorgenti)):
            for s in sorgenti:
                if tick >= len(s["actions"]):
                    continue
                a = s["actions"][tick]
                tocco = s.get("parameters", {}).get("pointerType") == "touch"
                if a["type"] == "pause":
                    if a.get("duration"):
                        passi.append(["pausa", a["duration"]])
                elif a["type"] in ("keyDown", "keyUp"):
                    passi.append(["giu" if a["type"] == "keyDown" else "su",
                                  TASTI.get(a["value"], a["value"])])
                elif a["type"] == "pointerMove":
                    x, y = self._punto(a, dove.get(s["id"], (0, 0)))
                    dove[s["id"]] = (x, y)
                    # A finger not yet down only says where it will touch.
                    if not tocco:
                        passi.append(["muovi", x, y])
                    elif s["id"] in premuti:
                        passi.append(["tocco_muovi", x, y])
                elif a["type"] == "pointerDown":
                    premuti.add(s["id"])
                    passi.append(["tocco_giu", *dove.get(s["id"], (0, 0))] if tocco else ["clic_giu"])
                elif a["type"] == "pointerUp":
                    premuti.discard(s["id"])
                    passi.append(["tocco_su"] if tocco else ["clic_su"])
        return passi

    def _punto(self, azione, qui):
        origine, x, y = azione.get("origin", "viewport"), azione.get("x", 0), azione.get("y", 0)
        if isinstance(origine, Elemento):
            r = origine.rect
            return r["x"] + r["width"] / 2 + x, r["y"] + r["height"] / 2 + y
        if origine == "pointer":
            return qui[0] + x, qui[1] + y
        return x, y

    def quit(self):
        if self._processo.poll() is None:
            try:
                self._chiedi("chiudi")
            finally:
                self._processo.stdin.close()
                self._processo.wait(20)
                self._processo.stdout.close()
