#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built page served as a school serves it, through Debian's nginx and Apache with the
rules the build writes for it: every header, content type, compression and cache rule on
every file, no error kept by the browser, a whole turn in Chromium, framing by another site
refused, a new release put in place while requests come in, each answered whole by one
release or the other, and a new release reaching the browser at the first reload, which
then plays it offline; and the set-ups' HTTPS blocks with a certificate of the test's own."""

import gzip
import os
import shutil
import signal
import socket
import subprocess
import sys
import threading
import time
import unittest
import urllib.error
import urllib.request

import brotli
from selenium.webdriver.support.ui import WebDriverWait

from browser import (Server, apri, aspetta_service_worker, cartella_pagina, cartella_temporanea,
                     chromium)
from partita import rispondi, turno
from versione import rilascio_cambiato, statici

CARTELLA = cartella_pagina(sys.argv)
SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
SERVI = os.path.join(SCRIPTS, "servi-pagina.sh")
PUBBLICA = os.path.join(SCRIPTS, "pubblica-pagina.sh")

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
CACHE_ERRORE = "no-store"
# The set-ups' HTTPS blocks tell browsers to come back by HTTPS alone, for two years.
HSTS = "max-age=63072000"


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


def pubblica(pagina, cartella):
    """Puts a built page in place of the one in `cartella`, as `scripts/web.sh --build` does."""
    subprocess.run([PUBBLICA, pagina, cartella], check=True)


def contenuto(cartella):
    """Every file of the release a page's folder serves, by its address: its top files and
    its versioned folder (the one of the release before may lie beside it)."""
    file = {}
    for d, _, nomi in os.walk(cartella):
        for nome in nomi:
            percorso = os.path.relpath(os.path.join(d, nome), cartella)
            if not nome.startswith(".") and (d == cartella or
                                             percorso.startswith(statici(cartella) + "/")):
                with open(os.path.join(d, nome), "rb") as f:
                    file[percorso] = f.read()
    return file


class Servito:
    """One server on a copy of the page of its own, on a free port, through the script that
    `scripts/web.sh --server` runs; with `https` (certificate, key) through the site file's
    HTTPS blocks, answering https:// at `sicuro` and redirecting `indirizzo` there."""

    def __init__(self, nome, https=()):
        self.nome = nome
        # The server's workers run as Debian's web server user: the copy must be readable.
        base = cartella_temporanea(f"gridolo-{nome}-")
        os.chmod(base, 0o755)
        self.cartella = os.path.join(base, "pagina")
        shutil.copytree(CARTELLA, self.cartella, symlinks=True)
        porte = [porta_libera()]
        self.indirizzo = f"http://127.0.0.1:{porte[0]}/"
        if https:
            porte.append(porta_libera())
            self.sicuro = f"https://127.0.0.1:{porte[1]}/"
        self._registro = open(os.path.join(base, "server.log"), "w+", encoding="utf-8")
        self._processo = subprocess.Popen(
            [SERVI, nome, str(porte[0]), self.cartella, *map(str, porte[1:]), *https],
            stdout=self._registro, stderr=subprocess.STDOUT, start_new_session=True)
        scadenza = time.monotonic() + 20
        while True:
            try:
                for porta in porte:
                    socket.create_connection(("127.0.0.1", porta), timeout=5).close()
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
        file = list(contenuto(CARTELLA))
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

    def test_nessun_errore_si_tiene(self):
        versionati = statici(CARTELLA)
        for nome, server in self.server.items():
            # A file the server's workers may not read.
            chiuso = os.path.join(server.cartella, versionati, "chiuso.js")
            with open(chiuso, "w", encoding="utf-8") as f:
                f.write("// chiuso\n")
            os.chmod(chiuso, 0)
            self.addCleanup(os.remove, chiuso)
            for percorso, stato in ((f"{versionati}/mancante.js", 404),
                                    (f"{versionati}/chiuso.js", 403),
                                    ("mancante.html", 404)):
                with self.subTest(server=nome, file=percorso):
                    ricevuto, h, _ = chiedi(server.indirizzo + percorso)
                    self.assertEqual(ricevuto, stato)
                    self.assertEqual(h["Cache-Control"], CACHE_ERRORE)
                    self.assertEqual(h["X-Content-Type-Options"], "nosniff")

    def test_un_rilascio_prende_il_posto_dell_altro_per_intero(self):
        # While one release goes in place of the other, over and over, pages keep loading:
        # each answer is one release's file, whole, and every file a page names is there.
        # Servers and page copies of its own, since it changes the page.
        for nome in self.SERVER:
            with self.subTest(server=nome):
                server = Servito(nome)
                self.addCleanup(server.ferma)
                vecchio = os.path.join(cartella_temporanea("gridolo-vecchio-"), "pagina")
                shutil.copytree(server.cartella, vecchio, symlinks=True)
                nuovo = rilascio_cambiato(vecchio, cartella_temporanea("gridolo-nuovo-"),
                                          "00000000000000e1", "body { --rilascio: e1; }\n")
                rilasci = [contenuto(vecchio), contenuto(nuovo)]
                sbagli, caricate, basta = [], [0], threading.Event()

                def carica():
                    while not basta.is_set():
                        stato, _, corpo = chiedi(server.indirizzo + "index.html")
                        uno = [r for r in rilasci if r["index.html"] == corpo]
                        if stato != 200 or not uno:
                            sbagli.append(f"index.html: {stato}, {len(corpo)} bytes")
                            continue
                        for percorso, atteso in uno[0].items():
                            stato, _, corpo = chiedi(server.indirizzo + percorso)
                            if percorso.startswith("v/"):
                                giusto = stato == 200 and corpo == atteso
                            else:
                                giusto = stato == 200 and any(r[percorso] == corpo for r in rilasci)
                            if not giusto:
                                sbagli.append(f"{percorso}: {stato}, {len(corpo)} bytes")
                        caricate[0] += 1

                pagine = [threading.Thread(target=carica) for _ in range(3)]
                for p in pagine:
                    p.start()
                try:
                    for rilascio in (nuovo, vecchio) * 3:
                        pubblica(rilascio, server.cartella)
                finally:
                    basta.set()
                    for p in pagine:
                        p.join()
                self.assertEqual(sbagli, [])
                self.assertGreater(caricate[0], 0)
                self.assertEqual(contenuto(server.cartella), rilasci[0])
                self.assertTrue(os.path.isdir(os.path.join(server.cartella, statici(nuovo))))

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

    def test_una_nuova_versione_arriva_alla_prima_ricarica_e_gioca_fuori_linea(self):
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
                etag = {f: chiedi(server.indirizzo + f)[1]["ETag"]
                        for f in ("index.html", "sw.js")}
                # A new release built from a changed tree that is not committed yet: its
                # entry documents as long as the old ones and dated alike.
                nuova = rilascio_cambiato(server.cartella, cartella_temporanea("gridolo-nuova-"),
                                          "0123456789abcdef", "body { --rilascio: nuovo; }\n")
                pubblica(nuova, server.cartella)
                nuovo = ("return getComputedStyle(document.body)"
                         ".getPropertyValue('--rilascio').trim()")
                self.assertEqual(driver.execute_script(nuovo), "")
                # To the server and to the browser, the entry documents are new ones.
                for f, vecchio in etag.items():
                    stato, h, corpo = chiedi(server.indirizzo + f, **{"If-None-Match": vecchio})
                    with open(os.path.join(nuova, f), "rb") as atteso:
                        self.assertEqual((stato, corpo), (200, atteso.read()), f)
                    self.assertNotEqual(h["ETag"], vecchio, f)
                apri(driver, server.indirizzo)
                self.assertEqual(driver.execute_script(nuovo), "nuovo")
                # The new service worker takes over and keeps the new release for offline
                # play, the old one's copy gone.
                WebDriverWait(driver, 20).until(
                    lambda d: versione(d) == ["gridolo-0123456789abcdef"])
                self.assertNotEqual(vecchia, "gridolo-0123456789abcdef")
                server.ferma()
                apri(driver, server.indirizzo)
                self.assertEqual(driver.execute_script(nuovo), "nuovo")
                _, _, numero, segno = turno(driver)
                self.assertEqual(rispondi(driver, str(numero), segno)["feedback"], "Bravo!")


class Https(unittest.TestCase):
    """The site files' HTTPS blocks, uncommented as the README says, with a certificate
    made for 127.0.0.1 by the test."""

    @classmethod
    def setUpClass(cls):
        cartella = cartella_temporanea("gridolo-certificato-")
        cls.certificato = os.path.join(cartella, "fullchain.pem")
        chiave = os.path.join(cartella, "privkey.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                        "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                        "-keyout", chiave, "-out", cls.certificato],
                       check=True, capture_output=True)
        os.chmod(cartella, 0o755)
        cls.server = {}
        for nome in ("nginx", "apache"):
            cls.server[nome] = Servito(nome, https=(cls.certificato, chiave))
            cls.addClassCleanup(cls.server[nome].ferma)

    def curl(self, indirizzo, *opzioni):
        """Status, headers and body as curl gets them, and curl's own exit status."""
        fatto = subprocess.run(["curl", "-sS", "--max-time", "10", "-D", "-", *opzioni,
                                indirizzo], capture_output=True)
        testa, _, corpo = fatto.stdout.partition(b"\r\n\r\n")
        righe = testa.decode("latin-1").split("\r\n")
        intestazioni = {}
        for riga in righe[1:]:
            nome, _, valore = riga.partition(":")
            intestazioni[nome.strip().lower()] = valore.strip()
        stato = int(righe[0].split()[1]) if righe[0] else None
        return fatto.returncode, stato, intestazioni, corpo

    def test_https_con_hsts_e_http_che_rimanda(self):
        versionati = statici(CARTELLA)
        with open(os.path.join(CARTELLA, "index.html"), "rb") as f:
            pagina = f.read()
        fidato = ("--cacert", self.certificato)
        for nome, server in self.server.items():
            with self.subTest(server=nome, caso="the page by https"):
                esito, stato, h, corpo = self.curl(server.sicuro, *fidato)
                self.assertEqual((esito, stato, corpo), (0, 200, pagina))
                self.assertEqual(h["strict-transport-security"], HSTS)
                self.assertEqual(h["cache-control"], CACHE_ALTRI)
                self.assertIn("frame-ancestors 'self'", h["content-security-policy"])
            with self.subTest(server=nome, caso="a versioned file by https"):
                esito, stato, h, _ = self.curl(f"{server.sicuro}{versionati}/gridolo.css", *fidato)
                self.assertEqual((esito, stato), (0, 200))
                self.assertEqual(h["strict-transport-security"], HSTS)
                self.assertEqual(h["cache-control"], CACHE_VERSIONATI)
            with self.subTest(server=nome, caso="a missing file by https"):
                esito, stato, h, _ = self.curl(f"{server.sicuro}{versionati}/mancante.js", *fidato)
                self.assertEqual((esito, stato), (0, 404))
                self.assertEqual(h["strict-transport-security"], HSTS)
                self.assertEqual(h["cache-control"], CACHE_ERRORE)
            for percorso in ("", "schede.html?n=3&seme=7", f"{versionati}/motore.wasm"):
                with self.subTest(server=nome, caso="http redirects", file=percorso):
                    esito, stato, h, corpo = self.curl(server.indirizzo + percorso)
                    self.assertEqual((esito, stato), (0, 301))
                    self.assertEqual(h["location"], server.sicuro + percorso)
                    self.assertNotIn(b"Gridolo", corpo)
            with self.subTest(server=nome, caso="an untrusted certificate is refused"):
                esito, stato, _, corpo = self.curl(server.sicuro)
                self.assertEqual((esito, stato, corpo), (60, None, b""))
            with self.subTest(server=nome, caso="no plain http on the https port"):
                esito, stato, _, corpo = self.curl(server.sicuro.replace("https:", "http:"))
                self.assertEqual(stato, 400)
                self.assertNotIn(b"Gridolo", corpo)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
