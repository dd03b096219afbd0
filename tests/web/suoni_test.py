#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's cues through Web Audio: every cue decoded by the browser as long as the
WAV it was made from, each file decoded once, a new cue cutting off the one playing, the
first cue heard from the first click, and heard in a turn played by keys
alone, under each browser's own autoplay rule; the alert sound for a file that is missing,
a silent game without errors where the browser gives no sound, and no cue at all while
Suoni is off (from the menu or ?suoni=0 in the address)."""

import glob
import os
import shutil
import sys
import unittest
import wave

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from browser import By, apri, cartella_pagina, cartella_temporanea, errori_console, servi
from cronometro import CRONOMETRO
from partita import rispondi, turno
from versione import statici

CARTELLA = cartella_pagina(sys.argv)

# Records what the page asks of Web Audio, before any of its scripts runs.
SPIA = """
window.__suoni = [];
const nota = (e) => window.__suoni.push(e);
const scarica = window.fetch;
window.fetch = function (file, ...a) {
  nota('scarica ' + file);
  return scarica.call(this, file, ...a);
};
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

# The first click's time, and when the audio context's own clock has passed the first cue's
# start, both on the page's clock: a context that is still suspended or frozen fails.

# Each cue as the browser decodes it, by its length in seconds.
DECODIFICA = """
const fatto = arguments[arguments.length - 1];
const contesto = new OfflineAudioContext(1, 1, 44100);
Promise.all(arguments[0].map((file) => fetch(file)
  .then((r) => r.arrayBuffer())
  .then((d) => contesto.decodeAudioData(d))
  .then((b) => b.duration, (e) => String(e))))
  .then(fatto);
"""

SUONI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "files", "sounds")
AVVISO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "sound", "risorse",
                      "avviso.wav")

SENZA_AUDIO = "delete window.AudioContext; delete window.webkitAudioContext;"
AUDIO_ROTTO = "window.AudioContext = function () { throw new DOMException('no', 'NotAllowedError'); };"


class Suoni(unittest.TestCase):
    def pagina(self, prima, cartella=CARTELLA):
        server, driver = servi(cartella, self.addCleanup, prima)
        apri(driver, server.indirizzo)
        return driver, server

    def suoni(self, driver):
        return driver.execute_script("return window.__suoni")

    def aspetta(self, driver, quanti):
        WebDriverWait(driver, 10).until(
            lambda d: len([e for e in self.suoni(d) if e.startswith("parte")]) >= quanti)

    def test_ogni_cue_taglia_il_precedente_e_si_decodifica_una_volta(self):
        driver, _ = self.pagina(SPIA)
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
        # legno.mp3 once, then one bene file: two fetches and two decodings for four cues.
        self.assertEqual(eventi.count("decodifica"), 2)
        scaricati = [e for e in eventi if e.startswith("scarica ") and "/suoni/" in e]
        self.assertEqual((len(scaricati), sum(e.endswith("/suoni/legno.mp3") for e in scaricati)),
                         (2, 1))

    def test_suoni_spenti_nessun_cue_e_riaccesi_il_prossimo_si_sente(self):
        driver, server = self.pagina(SPIA)
        apri(driver, server.indirizzo + "?suoni=0")
        voce = driver.find_element(By.ID, "mnuSuoni")
        self.assertEqual(voce.get_attribute("aria-checked"), "false")
        _, _, numero, segno = turno(driver)
        rispondi(driver, str(numero), segno)
        rispondi(driver, str(numero + 1), segno)
        # A cue asked for while silent is never fetched or started (the wood sound is made
        # ready at the first gesture, as always).
        self.assertEqual([e for e in self.suoni(driver) if e.startswith("parte")
                          or "/suoni/bene" in e or "/suoni/male" in e], [])
        voce.click()
        self.assertEqual(voce.get_attribute("aria-checked"), "true")
        turno(driver)
        self.aspetta(driver, 1)
        # Off from the menu too, in the middle of a session.
        voce.click()
        self.assertEqual(voce.get_attribute("aria-checked"), "false")
        turno(driver)
        rispondi(driver, str(numero), segno)
        self.assertEqual(len([e for e in self.suoni(driver) if e.startswith("parte")]), 1)

    def test_ogni_cue_si_decodifica_lungo_quanto_il_suo_wav(self):
        versionati = statici(CARTELLA)
        cue = {f"{versionati}/suoni/{os.path.relpath(w, SUONI)[:-4]}.mp3": w
               for w in glob.glob(os.path.join(SUONI, "**", "*.wav"), recursive=True)}
        cue[f"{versionati}/suoni/avviso.mp3"] = AVVISO
        driver, _ = self.pagina("")
        driver.set_script_timeout(30)
        durate = driver.execute_async_script(DECODIFICA, list(cue))
        for (file, wav), durata in zip(cue.items(), durate):
            with self.subTest(file=file), wave.open(wav) as w:
                # The encoder's padding trimmed, give or take a frame's worth.
                self.assertAlmostEqual(durata, w.getnframes() / w.getframerate(), delta=0.05)

    def test_primo_cue_parte_dal_primo_clic(self):
        # How soon is bench/web.py's to measure; here, that the click itself starts it.
        driver, _ = self.pagina(CRONOMETRO)
        driver.find_element(By.ID, "nuovo").click()
        WebDriverWait(driver, 10).until(
            lambda d: d.execute_script("return window.__primoSuono > 0"))
        clic, suono = driver.execute_script("return [window.__primoClic, window.__primoSuono]")
        self.assertGreater(suono, clic)

    def test_primo_cue_di_un_turno_a_tastiera(self):
        # No pointer ever: a context that only a pointer would start stays silent.
        driver, _ = self.pagina(CRONOMETRO)
        ActionChains(driver).send_keys(Keys.TAB, Keys.TAB).perform()
        self.assertEqual(driver.execute_script("return document.activeElement.id"), "nuovo")
        ActionChains(driver).send_keys(Keys.SPACE).perform()
        try:
            WebDriverWait(driver, 10).until(
                lambda d: d.execute_script("return window.__primoSuono > 0"))
        except TimeoutException:
            pass
        self.assertEqual(driver.execute_script(
            "return [Label6.textContent, Text1 === document.activeElement, window.__primoSuono > 0]"),
            ["", True, True])

    def test_file_mancante_suona_l_avviso(self):
        copia = os.path.join(cartella_temporanea("gridolo-suoni-"), "pagina")
        shutil.copytree(CARTELLA, copia)
        versionati = statici(copia)
        os.remove(os.path.join(copia, versionati, "suoni", "legno.mp3"))
        driver, server = self.pagina(SPIA, copia)
        turno(driver)
        self.aspetta(driver, 1)
        self.assertIn(f"/{versionati}/suoni/avviso.mp3", server.richieste)

    def test_senza_audio_gioco_muto_e_senza_errori(self):
        for prima in (SENZA_AUDIO, AUDIO_ROTTO):
            with self.subTest(prima=prima):
                driver, _ = self.pagina(prima)
                _, _, numero, segno = turno(driver)
                self.assertEqual(rispondi(driver, str(numero), segno)["feedback"], "Bravo!")
                self.assertEqual(rispondi(driver, str(numero + 1), segno)["feedback"], "Riprova!")
                driver.find_element(By.ID, "nuovo").click()
                self.assertEqual(errori_console(driver), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
