#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's cues through Web Audio: each file decoded once, a new cue cutting off the
one playing, the alert sound for a file that is missing, and a silent game without errors
where the browser gives no sound."""

import os
import shutil
import sys
import unittest

from selenium.webdriver.support.ui import WebDriverWait

from browser import By, apri, cartella_pagina, cartella_temporanea, servi
from partita import rispondi, turno

CARTELLA = cartella_pagina(sys.argv)

# Records what the page asks of Web Audio, before any of its scripts runs.
SPIA = """
window.__suoni = [];
const nota = (e) => window.__suoni.push(e);
const decodifica = BaseAudioContext.prototype.decodeAudioData;
BaseAudioContext.prototype.decodeAudioData = function (dati) {
  nota('decodifica');
  return decodifica.call(this, dati);
};
const parti = AudioBufferSourceNode.prototype.start;
AudioBufferSourceNode.prototype.start = function (...a) {
  this.__n = window.__suoni.filter(e => e.startsWith('parte')).length + 1;
  nota('parte ' + this.__n + ' ' + this.buffer.length);
  return parti.apply(this, a);
};
const ferma = AudioBufferSourceNode.prototype.stop;
AudioBufferSourceNode.prototype.stop = function (...a) {
  nota('ferma ' + this.__n);
  return ferma.apply(this, a);
};
"""

SENZA_AUDIO = "delete window.AudioContext; delete window.webkitAudioContext;"
AUDIO_ROTTO = "window.AudioContext = function () { throw new DOMException('no', 'NotAllowedError'); };"


class Suoni(unittest.TestCase):
    def pagina(self, prima, cartella=CARTELLA):
        server, driver = servi(cartella, self.addCleanup)
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": prima})
        apri(driver, server.indirizzo)
        return driver, server

    def suoni(self, driver):
        return driver.execute_script("return window.__suoni")

    def aspetta(self, driver, quanti):
        WebDriverWait(driver, 10).until(
            lambda d: len([e for e in self.suoni(d) if e.startswith("parte")]) >= quanti)

    def test_ogni_cue_taglia_il_precedente_e_si_decodifica_una_volta(self):
        driver, server = self.pagina(SPIA)
        turno(driver)
        self.aspetta(driver, 1)
        turno(driver)
        self.aspetta(driver, 2)
        _, _, numero, segno = turno(driver)
        self.aspetta(driver, 3)
        rispondi(driver, str(numero), segno)
        self.aspetta(driver, 4)
        eventi = self.suoni(driver)
        partenze = [e for e in eventi if e.startswith(("parte", "ferma"))]
        # Before each cue starts, the one before it is stopped.
        for n in range(2, 5):
            self.assertLess(partenze.index(f"ferma {n - 1}"),
                            [i for i, e in enumerate(partenze) if e.startswith(f"parte {n} ")][0])
        # legno.wav once, then one bene file: two decodings for four cues.
        self.assertEqual(eventi.count("decodifica"), 2)
        self.assertEqual(server.richieste.count("/suoni/legno.wav"), 1)

    def test_file_mancante_suona_l_avviso(self):
        copia = os.path.join(cartella_temporanea("gridolo-suoni-"), "pagina")
        shutil.copytree(CARTELLA, copia)
        os.remove(os.path.join(copia, "suoni", "legno.wav"))
        driver, server = self.pagina(SPIA, copia)
        turno(driver)
        self.aspetta(driver, 1)
        self.assertIn("/suoni/avviso.wav", server.richieste)

    def test_senza_audio_gioco_muto_e_senza_errori(self):
        for prima in (SENZA_AUDIO, AUDIO_ROTTO):
            with self.subTest(prima=prima):
                driver, _ = self.pagina(prima)
                _, _, numero, segno = turno(driver)
                self.assertEqual(rispondi(driver, str(numero), segno)["feedback"], "Bravo!")
                self.assertEqual(rispondi(driver, str(numero + 1), segno)["feedback"], "Riprova!")
                driver.find_element(By.ID, "nuovo").click()
                errori = [v["message"] for v in driver.get_log("browser") if v["level"] == "SEVERE"]
                self.assertEqual(errori, [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
