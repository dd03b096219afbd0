#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Bytes on the wire for a first visit to the web page in headless Chromium (a fresh
profile: until the board is playable, then with the service worker's copy of every file),
served by Python's server as scripts/web.sh runs it and through nginx and Apache with the
page's own rules. A relay between browser and server counts every byte the server sends,
headers included.
usage: bench/web_server.py [PAGE_FOLDER, default build/web]"""

import os
import socket
import subprocess
import sys
import threading
import time

QUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(QUI, "..", "tests", "web"))

from browser import apri, aspetta_service_worker, chromium  # noqa: E402

CARTELLA = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/web")
SERVI = os.path.join(QUI, "..", "scripts", "servi-pagina.sh")


def porta_libera():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Staffetta:
    """Passes connections on to 127.0.0.1:verso and counts what comes back."""

    def __init__(self, verso):
        self.verso = verso
        self.byte = 0
        self._blocco = threading.Lock()
        self._ascolto = socket.create_server(("127.0.0.1", 0))
        self.indirizzo = f"http://127.0.0.1:{self._ascolto.getsockname()[1]}/"
        threading.Thread(target=self._accetta, daemon=True).start()

    def _accetta(self):
        while True:
            cliente, _ = self._ascolto.accept()
            server = socket.create_connection(("127.0.0.1", self.verso))
            threading.Thread(target=self._passa, args=(cliente, server, False), daemon=True).start()
            threading.Thread(target=self._passa, args=(server, cliente, True), daemon=True).start()

    def _passa(self, da, a, conta):
        try:
            while dati := da.recv(65536):
                if conta:
                    with self._blocco:
                        self.byte += len(dati)
                a.sendall(dati)
        except OSError:
            pass
        finally:
            for s in (da, a):
                try:
                    s.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass


def avvia(nome, porta):
    if nome == "python":
        comando = [sys.executable, "-m", "http.server", str(porta), "--bind", "127.0.0.1",
                   "--directory", CARTELLA]
    else:
        comando = [SERVI, nome, str(porta), CARTELLA]
    processo = subprocess.Popen(comando, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(200):
        try:
            socket.create_connection(("127.0.0.1", porta)).close()
            return processo
        except OSError:
            time.sleep(0.05)
    processo.terminate()
    raise SystemExit(f"{nome} did not start")


def prima_visita(staffetta):
    driver = chromium()
    try:
        staffetta.byte = 0
        apri(driver, staffetta.indirizzo)
        pagina = staffetta.byte
        aspetta_service_worker(driver)
        time.sleep(1)  # the last answers of the copy still on their way
        return pagina, staffetta.byte
    finally:
        driver.quit()


def main():
    if not os.path.isfile(os.path.join(CARTELLA, ".htaccess")):
        raise SystemExit(f"{CARTELLA}: no page; build it with scripts/web.sh --build {CARTELLA}")
    print(f"{'server':8} {'bytes until playable':>22} {'bytes with offline copy':>24}")
    for nome in ("python", "nginx", "apache"):
        porta = porta_libera()
        processo = avvia(nome, porta)
        try:
            pagina, tutto = prima_visita(Staffetta(porta))
        finally:
            processo.terminate()
            processo.wait(20)
        print(f"{nome:8} {pagina:22d} {tutto:24d}")


if __name__ == "__main__":
    main()
