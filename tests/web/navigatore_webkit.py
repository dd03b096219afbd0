#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The WebKitGTK browser that WebKitWebDriver starts for the web page's tests: a bare window
under automation that writes the page's console to a file and prints the page to PDF on
request (WebKitWebDriver reads no console and has no print command), and can run a script
before each document's own.
usage: navigatore_webkit.py --automation [--profilo FOLDER] [--console FILE] [--prima SCRIPT_FILE]
                            [--stampa FOLDER]
With --stampa, a request FOLDER/foglio.json ({"larghezza", "altezza", "margine"} in cm)
prints the page to FOLDER/foglio.pdf."""

import argparse
import json
import os
import sys


def argomenti():
    parser = argparse.ArgumentParser()
    parser.add_argument("--automation", action="store_true")
    parser.add_argument("--profilo")
    parser.add_argument("--console")
    parser.add_argument("--prima")
    parser.add_argument("--stampa")
    return parser.parse_known_args()[0]


OPZIONI = argomenti()
if OPZIONI.profilo:
    # Cache, service workers and storage of this browser's own, as a fresh profile: read
    # once, before GLib starts.
    for variabile, cartella in (("XDG_CACHE_HOME", "cache"), ("XDG_DATA_HOME", "dati"),
                                ("XDG_CONFIG_HOME", "config")):
        os.environ[variabile] = os.path.join(OPZIONI.profilo, cartella)

import gi  # noqa: E402

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402


def foglio(richiesta):
    """The paper of a request, as GTK's page set-up."""
    larghezza, altezza = richiesta["larghezza"], richiesta["altezza"]
    margine = richiesta["margine"] * 10
    impostazione = Gtk.PageSetup()
    impostazione.set_paper_size(Gtk.PaperSize.new_custom(
        "foglio", "foglio", larghezza * 10, altezza * 10, Gtk.Unit.MM))
    for lato in ("top", "bottom", "left", "right"):
        getattr(impostazione, f"set_{lato}_margin")(margine, Gtk.Unit.MM)
    return impostazione


def stampa(vista, cartella):
    """Prints the page of `vista` as FOLDER/foglio.json asks once it is there; the PDF is
    whole once its name is there. Under automation WebKit gives no print() of the page's
    to the browser, so the tests ask this way."""
    richiesta = os.path.join(cartella, "foglio.json")
    if not os.path.exists(richiesta):
        return
    with open(richiesta, encoding="utf-8") as f:
        carta = json.load(f)
    os.remove(richiesta)
    parziale = os.path.join(cartella, "foglio.pdf.parziale")
    impostazioni = Gtk.PrintSettings()
    impostazioni.set_printer("Print to File")
    impostazioni.set(Gtk.PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf")
    impostazioni.set(Gtk.PRINT_SETTINGS_OUTPUT_URI, GLib.filename_to_uri(parziale))
    operazione = WebKit2.PrintOperation(web_view=vista)
    operazione.set_print_settings(impostazioni)
    operazione.set_page_setup(foglio(carta))
    operazione.connect("finished", lambda _o: os.replace(
        parziale, os.path.join(cartella, "foglio.pdf")))
    operazione.print_()


def main():
    opzioni = OPZIONI
    if opzioni.console:
        # The web processes inherit these: WebKit writes console messages there.
        uscita = os.open(opzioni.console, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o600)
        os.dup2(uscita, 1)
        os.dup2(uscita, 2)
        os.close(uscita)
    contenuti = WebKit2.UserContentManager()
    if opzioni.prima:
        with open(opzioni.prima, encoding="utf-8") as f:
            contenuti.add_script(WebKit2.UserScript(
                f.read(), WebKit2.UserContentInjectedFrames.TOP_FRAME,
                WebKit2.UserScriptInjectionTime.START, None, None))
    contesto = WebKit2.WebContext.get_default()
    contesto.set_automation_allowed(opzioni.automation)
    finestre = []

    def nuova_vista(_sessione):
        impostazioni = WebKit2.Settings(enable_write_console_messages_to_stdout=True,
                                        enable_developer_extras=False)
        vista = WebKit2.WebView(web_context=contesto, user_content_manager=contenuti,
                                settings=impostazioni, is_controlled_by_automation=True)
        finestra = Gtk.Window(default_width=1280, default_height=800, decorated=False)
        finestra.add(vista)
        finestra.show_all()
        finestre.append(finestra)

        def chiusa(_vista):
            finestre.remove(finestra)
            finestra.destroy()
            if not finestre:
                Gtk.main_quit()

        vista.connect("close", chiusa)
        return vista

    def avviata(_contesto, sessione):
        info = WebKit2.ApplicationInfo()
        info.set_name("gridolo-prove")
        info.set_version(1, 0, 0)
        sessione.set_application_info(info)
        sessione.connect("create-web-view", nuova_vista)

    contesto.connect("automation-started", avviata)
    if opzioni.stampa:
        GLib.timeout_add(100, lambda: [stampa(f.get_child(), opzioni.stampa) for f in finestre[-1:]]
                         or True)
    Gtk.main()
    return 0


if __name__ == "__main__":
    sys.exit(main())
