#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The booklet's web page in headless Chromium: the time from a click on "Prepara" to the
laid-out, painted pages for 30 and for 1000 boards (median), beside gridolo-schede's own
time for the same booklet as a PDF, measured in the same run; and the bytes the page adds
to the web folder, as files and gzip-compressed as a server sends them.
usage: bench/schede.py [PAGE_FOLDER, default build/web] [RUNS, default 9]
                       [COMMAND, default build/default/bin/gridolo-schede]"""

import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

from browser import Server, chromium  # noqa: E402
from versione import statici  # noqa: E402

CARTELLA = sys.argv[1] if len(sys.argv) > 1 else "build/web"
GIRI = int(sys.argv[2]) if len(sys.argv) > 2 else 9
COMANDO = sys.argv[3] if len(sys.argv) > 3 else "build/default/bin/gridolo-schede"
SEME = "7"
FILE = ["schede.html", *(os.path.join(statici(CARTELLA), nome) for nome in
                         ("schede.js", "memoria.js", "copia.js", "schede.css", "scheda.css",
                          "libretto.js", "libretto.wasm"))]

# The click at the start of a frame; the time runs to the end of that frame's style,
# layout and paint.
MISURA = """
const fatto = arguments[arguments.length - 1];
requestAnimationFrame(() => {
  const t0 = performance.now();
  document.getElementById('prepara').click();
  const canale = new MessageChannel();
  canale.port1.onmessage = () => fatto([performance.now() - t0,
    document.querySelectorAll('.foglio').length]);
  canale.port2.postMessage(0);
});
"""


def tempo_del_comando(schede):
    """The command's median wall time writing that booklet, A4 with its answers."""
    tempi = []
    with tempfile.TemporaryDirectory() as cartella:
        pdf = os.path.join(cartella, "libretto.pdf")
        for _ in range(GIRI):
            t0 = time.perf_counter()
            subprocess.run([COMANDO, "-n", str(schede), "--seme", SEME, "-o", pdf, "--sovrascrivi"],
                           check=True, stdout=subprocess.DEVNULL)
            tempi.append((time.perf_counter() - t0) * 1000)
    return statistics.median(tempi)


def main():
    server = Server(CARTELLA)
    driver = chromium()
    try:
        driver.get(f"{server.indirizzo}schede.html")
        WebDriverWait(driver, 20).until(
            lambda d: d.execute_script("return document.body.classList.contains('pronto')"))
        driver.set_script_timeout(120)
        for schede in (30, 1000):
            driver.execute_script("n.value = arguments[0]; seme.value = arguments[1];", str(schede),
                                  SEME)
            tempi = []
            for _ in range(GIRI):
                tempo, fogli = driver.execute_async_script(MISURA)
                assert fogli > 0
                tempi.append(tempo)
            pagina = statistics.median(tempi)
            comando = tempo_del_comando(schede)
            print(f"Prepara to laid-out pages, {schede} boards ({fogli} pages): median "
                  f"{pagina:.1f} ms, worst {max(tempi):.1f} ms; gridolo-schede {comando:.1f} ms, "
                  f"the page at {pagina / comando:.2f}x the command")
    finally:
        driver.quit()
        server.ferma()
    grezzi = compressi = 0
    for nome in FILE:
        with open(os.path.join(CARTELLA, nome), "rb") as f:
            dati = f.read()
        grezzi += len(dati)
        compressi += len(gzip.compress(dati, 9))
    print(f"Bytes the booklet's page adds: {grezzi} in {len(FILE)} files, {compressi} gzipped")


if __name__ == "__main__":
    main()
