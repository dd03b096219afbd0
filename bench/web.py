#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in one browser engine: cold load to a playable board (median over fresh
browser profiles, so nothing is cached and no service worker answers), the bytes one first
visit transfers (the page itself, then with the service worker's copy of every file), and
the time from a click on NUOVO to the repainted board (99th percentile), and from the first
click on a fresh page to its first cue heard (the audio clock moving).
usage: [GRIDOLO_MOTORE=chromium|firefox|webkit] bench/web.py [PAGE_FOLDER, default build/web]
       [LOAD RUNS, default 15]
The engine is chosen as for the tests (Chromium unless set); WebKitGTK draws on DISPLAY."""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

from browser import MOTORE, Server, apri, aspetta_service_worker, navigatore  # noqa: E402
from cronometro import CRONOMETRO  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

CARTELLA = sys.argv[1] if len(sys.argv) > 1 else "build/web"
GIRI = int(sys.argv[2]) if len(sys.argv) > 2 else 15
CLIC = 500

# Each click is given at the start of a frame, so the time runs from the click to the end
# of that frame's style, layout and paint, and leaves out the wait for the display's vsync.
MISURA_NUOVO = """
const fatto = arguments[arguments.length - 1];
const quanti = arguments[0];
const tempi = [];
const nuovo = document.getElementById('nuovo');
const uno = () => requestAnimationFrame(() => {
  const t0 = performance.now();
  nuovo.click();
  const canale = new MessageChannel();
  canale.port1.onmessage = () => {
    tempi.push(performance.now() - t0);
    tempi.length < quanti ? uno() : fatto(tempi);
  };
  // A task posted now runs once this frame's rendering is done.
  canale.port2.postMessage(0);
});
uno();
"""

# The same, but only until the board's new texts and covers are laid out (no paint).
MISURA_LAYOUT = """
const quanti = arguments[0];
const tempi = [];
for (let i = 0; i < quanti; i++) {
  const t0 = performance.now();
  document.getElementById('nuovo').click();
  document.getElementById('area').offsetHeight;
  tempi.push(performance.now() - t0);
}
return tempi;
"""


def percentile(valori, p):
    ordinati = sorted(valori)
    return ordinati[min(len(ordinati) - 1, int(round(p / 100 * (len(ordinati) - 1))))]


def carica_a_freddo(server):
    driver = navigatore()
    try:
        server.azzera()
        apri(driver, server.indirizzo)
        pronto = driver.execute_script(
            "return performance.getEntriesByName('gridolo-pronto')[0].startTime")
        pagina = server.byte
        aspetta_service_worker(driver)
        return pronto, pagina, server.byte
    finally:
        driver.quit()


def primo_cue(server):
    driver = navigatore(prima=CRONOMETRO)
    try:
        apri(driver, server.indirizzo)
        driver.find_element("id", "nuovo").click()
        WebDriverWait(driver, 10).until(
            lambda d: d.execute_script("return window.__primoSuono > 0"))
        return driver.execute_script("return window.__primoSuono - window.__primoClic")
    finally:
        driver.quit()


def main():
    if not os.path.isfile(os.path.join(CARTELLA, "index.html")):
        raise SystemExit(f"{CARTELLA}: no page; build it with scripts/web.sh --build {CARTELLA}")
    # As a school's plain server sends it: each run starts from a fresh profile anyway.
    server = Server(CARTELLA, senza_cache=False)
    try:
        carichi = [carica_a_freddo(server) for _ in range(GIRI)]
        cue = [primo_cue(server) for _ in range(GIRI)]
        driver = navigatore()
        try:
            apri(driver, server.indirizzo)
            driver.set_script_timeout(120)
            driver.execute_async_script(MISURA_NUOVO, 20)  # first cue fetched, code warm
            nuovo = driver.execute_async_script(MISURA_NUOVO, CLIC)
            layout = driver.execute_script(MISURA_LAYOUT, CLIC)
        finally:
            driver.quit()
    finally:
        server.ferma()
    avvii = [c[0] for c in carichi]
    print(f"{'measure, in ' + MOTORE:48} {'value':>12}  goal")
    print(f"{'cold load to playable board, p50 (ms)':48} {statistics.median(avvii):12.1f}  < 300")
    print(f"{'  min / max over ' + str(GIRI) + ' runs (ms)':48} "
          f"{min(avvii):5.1f} / {max(avvii):5.1f}")
    print(f"{'bytes until playable':48} {statistics.median(c[1] for c in carichi):12.0f}")
    print(f"{'bytes of a first visit, offline copy included':48} "
          f"{statistics.median(c[2] for c in carichi):12.0f}  < 256000")
    print(f"{'NUOVO click to repainted board, p99 (ms)':48} {percentile(nuovo, 99):12.2f}  < 16")
    print(f"{'  p50 (ms)':48} {percentile(nuovo, 50):12.2f}")
    print(f"{'NUOVO click to laid-out board, p99 (ms)':48} {percentile(layout, 99):12.2f}")
    print(f"{'first click to first cue, p50 (ms)':48} {statistics.median(cue):12.1f}  < 100")
    print(f"{'  max over ' + str(GIRI) + ' fresh pages (ms)':48} {max(cue):12.1f}")


if __name__ == "__main__":
    main()
