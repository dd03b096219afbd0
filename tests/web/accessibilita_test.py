#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page for every child: axe-core's rules, the board in Chromium's accessibility
tree in reading order, the outcome spoken, browser zoom, the focus ring, a high-contrast
theme, the reader's own text spacing, and targets big enough to hit."""

import os
import re
import sys
import unittest

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from browser import By, PaginaCondivisa, cartella_pagina
from partita import MENO, celle, coperti, equazioni, rispondi, turno

AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                   "strumenti/node_modules/axe-core/axe.min.js")
REGOLE = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"]

# The board as a sighted child reads it, with the id of each cell.
ORDINE = []
for _r in range(1, 4):
    ORDINE += [(f"Riga {_r}, colonna 1", f"Label1_{3 * _r - 3}"),
               (f"Segno della riga {_r}", f"Label2_{_r - 1}"),
               (f"Riga {_r}, colonna 2", f"Label1_{3 * _r - 2}"),
               (f"Riga {_r}, colonna 3", f"Label1_{3 * _r - 1}")]
    if _r == 1:
        ORDINE += [(f"Segno della colonna {c}", f"Label2_{c + 2}") for c in range(1, 4)]
NOMI_EQUAZIONI = ["Riga 1", "Riga 2", "Riga 3", "Colonna 1", "Colonna 2", "Colonna 3"]

# What the page's live regions give a screen reader: at the frame after each change, the
# text that a region holds and did not hold at the frame before.
ASCOLTO = """
window.__detti = [];
const regioni = [...document.querySelectorAll(
  '[aria-live]:not([aria-live="off"]), [role="status"], [role="alert"], [role="log"]')];
let visti = regioni.map((r) => r.textContent);
let atteso = false;
const osservatore = new MutationObserver(() => {
  if (atteso) {
    return;
  }
  atteso = true;
  requestAnimationFrame(() => {
    atteso = false;
    const ora = regioni.map((r) => r.textContent);
    ora.forEach((testo, i) => {
      if (testo.trim() && testo !== visti[i]) {
        __detti.push(testo.trim());
      }
    });
    visti = ora;
  });
});
for (const r of regioni) {
  osservatore.observe(r, {childList: true, characterData: true, subtree: true});
}"""


def rgb(testo):
    return [int(v) for v in re.findall(r"\d+", testo)[:3]]


def contrasto(a, b):
    def luce(c):
        lin = [v / 255 / 12.92 if v <= 10 else ((v / 255 + 0.055) / 1.055) ** 2.4 for v in c]
        return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
    chiaro, scuro = sorted((luce(a), luce(b)), reverse=True)
    return (chiaro + 0.05) / (scuro + 0.05)


class Accessibilita(PaginaCondivisa):
    CARTELLA = cartella_pagina(sys.argv)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        with open(AXE, encoding="utf-8") as f:
            cls.axe_js = f.read()

    def tearDown(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def violazioni(self):
        self.js(self.axe_js)
        return self.driver.execute_async_script("""
            const fine = arguments[arguments.length - 1];
            axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}}).then(
              r => fine(r.violations.map(v => [v.id, v.nodes.map(n => n.target.join(' '))])),
              e => fine(String(e)));""", REGOLE)

    def albero(self):
        """Chromium's accessibility tree in document order: (role, name) of each node that
        a screen reader meets."""
        nodi = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        per_id = {n["nodeId"]: n for n in nodi}
        visti = []

        def visita(n):
            if not n.get("ignored"):
                visti.append((n.get("role", {}).get("value"), n.get("name", {}).get("value", "")))
            for figlio in n.get("childIds", []):
                if figlio in per_id:
                    visita(per_id[figlio])
        visita(nodi[0])
        return visti

    def letto(self):
        """The tree's text, the minus it shows (said "meno") as the sign's value."""
        return " ".join(nome for ruolo, nome in self.albero()
                        if ruolo == "StaticText" and nome).replace(MENO, "-")

    def zoom(self, fattore):
        """The browser's zoom as the page meets it: fewer, larger CSS pixels in one window."""
        if fattore == 1:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        else:
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": int(self.finestra[0] / fattore), "height": int(self.finestra[1] / fattore),
                "deviceScaleFactor": fattore, "mobile": False})
        WebDriverWait(self.driver, 5).until(lambda d: d.execute_script(
            "return devicePixelRatio === arguments[0]", fattore))

    def test_axe_nessuna_violazione_in_quattro_momenti(self):
        def risposto():
            _, _, numero, segno = turno(self.driver)
            rispondi(self.driver, str(numero + 1), segno)

        def dialogo():
            turno(self.driver)
            rispondi(self.driver, "abc", "+")
        def elenco():
            self.driver.find_element(By.ID, "Combo1").send_keys(Keys.DOWN)
        # During a turn with the feedback and the score shown, and with the list of signs open.
        for momento, prepara in (("avvio", lambda: None), ("turno", risposto),
                                 ("elenco", elenco), ("dialogo", dialogo)):
            with self.subTest(momento=momento):
                prepara()
                self.assertEqual(self.violazioni(), [])

    def test_albero_legge_il_tabellone_in_ordine_con_righe_e_colonne(self):
        for momento in ("avvio", "turno"):
            with self.subTest(momento=momento):
                if momento == "turno":
                    turno(self.driver)
                numeri, segni = celle(self.driver)
                (k,), (j,) = coperti(self.driver) if momento == "turno" else ([None], [None])
                valori = {f"Label1_{n}": v for n, v in enumerate(numeri)}
                valori.update({f"Label2_{n}": v for n, v in enumerate(segni)})
                if k is not None:
                    valori[f"Label1_{k}"] = valori[f"Label2_{j}"] = "nascosto"
                testo = self.letto()
                celle_lette = re.findall(
                    r"(Riga \d, colonna \d|Segno della (?:riga|colonna) \d): (\S+)", testo)
                self.assertEqual(celle_lette, [(posto, valori[id]) for posto, id in ORDINE])
                attese = [f"{nome}: {valori[f'Label1_{a}']} {valori[f'Label2_{s}']} "
                          f"{valori[f'Label1_{b}']} = {valori[f'Label1_{r}']}"
                          for nome, (a, s, b, r) in zip(NOMI_EQUAZIONI, equazioni())]
                lette = re.findall(r"(?:Riga|Colonna) \d: \S+ \S+ \S+ = \S+", testo)
                self.assertEqual(lette, attese)
                # The rows and columns come after the whole board.
                self.assertLess(testo.index("Riga 3, colonna 3"), testo.index(attese[0]))

    def test_annuncio_dopo_ogni_risposta_e_nuovo_schema(self):
        self.js("""window.annunci = [];
            new MutationObserver(() => { if (annuncio.textContent) annunci.push(annuncio.textContent.trim()); })
              .observe(annuncio, {childList: true, characterData: true, subtree: true});""")
        attesi = []

        def sentiti(*nuovi):
            attesi.extend(nuovi)
            WebDriverWait(self.driver, 5).until(
                lambda d: len(d.execute_script("return annunci")) >= len(attesi))
            self.assertEqual(self.js("return annunci"), attesi)

        _, _, numero, segno = turno(self.driver)
        sentiti("Nuovo schema")
        rispondi(self.driver, str(numero), segno)
        sentiti("Bravo! Punteggio 1")
        rispondi(self.driver, str(numero + 1), segno)
        sentiti("Riprova! Punteggio 0")
        rispondi(self.driver, str(numero + 1), segno)
        sentiti("Riprova! Punteggio -1")
        # A non-number is told by the dialog alone.
        rispondi(self.driver, "abc", segno)
        self.driver.find_element(By.ID, "avviso-ok").click()
        # The same words again are said again.
        turno(self.driver)
        sentiti("Nuovo schema")
        self.assertEqual(self.js("return annuncio.textContent.trim()"), "Nuovo schema")
        albero = self.albero()
        # The region itself, the pictures and lines that only decorate, the captions of the
        # boxes (read as the boxes' names) and the list box's arrow are not in the tree.
        self.assertEqual([n for n in albero if n[0] in ("status", "image", "separator", "LabelText")
                          or n[1] in ("numero", "operazione") and n[0] not in ("textbox", "combobox")],
                         [])
        self.assertEqual(self.js("return annuncio.getAttribute('aria-live')"), "polite")
        self.assertIn("Punteggio", self.driver.find_element(By.ID, "Label7").accessible_name)
        # The page's one top heading, its title.
        self.assertIn(("heading", "Gridolo facile"), albero)
        self.assertEqual(self.js("return document.querySelectorAll('h1').length"), 1)

    def test_zoom_ingrandisce_il_tabellone_e_la_pagina_scorre(self):
        self.finestra = self.js("return [innerWidth, innerHeight]")
        misure = {}
        for fattore in (1, 2, 4):
            self.zoom(fattore)
            misure[fattore] = self.js("""
                const r = Label1_0.getBoundingClientRect();
                return {cella: r.width * devicePixelRatio, scala: r.width / Label1_0.offsetWidth,
                        scorre: schermo.scrollWidth > schermo.clientWidth
                                || schermo.scrollHeight > schermo.clientHeight};""")
        self.assertGreaterEqual(misure[2]["cella"], 1.2 * misure[1]["cella"])
        self.assertGreaterEqual(misure[4]["cella"], 2 * misure[1]["cella"])
        # Never below the design size: what no longer fits is scrolled to.
        self.assertTrue(all(m["scala"] >= 1 for m in misure.values()))
        self.assertEqual([misure[f]["scorre"] for f in (1, 2, 4)], [False, True, True])

    def anelli(self):
        """Tab through the page; for each control its ring's width on the screen in CSS
        pixels and its contrast with the colour around it."""
        return self.js("""
            const sfondo = (el) => {
              for (; el; el = el.parentElement) {
                const c = getComputedStyle(el).backgroundColor;
                if (!/rgba\\(.*, 0\\)$/.test(c) && c !== 'transparent') return c;
              }
              return 'rgb(255, 255, 255)';
            };
            const el = document.activeElement, s = getComputedStyle(el);
            const scala = el.closest('#area') ? area.getBoundingClientRect().width / area.offsetWidth : 1;
            const fuori = parseFloat(s.outlineOffset) >= 0;
            return [el.id, s.outlineStyle, parseFloat(s.outlineWidth) * scala, s.outlineColor,
                    fuori ? sfondo(el.parentElement) : sfondo(el)];""")

    def test_anello_del_fuoco_spesso_e_contrastato_a_ogni_scala(self):
        turno(self.driver)
        self.finestra = self.js("return [innerWidth, innerHeight]")
        for fattore in (1, 4):
            self.zoom(fattore)
            self.js("Text1.focus()")
            ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
            visti = []
            for _ in range(5):
                id, stile, spessore, colore, intorno = self.anelli()
                visti.append(id)
                with self.subTest(zoom=fattore, controllo=id):
                    self.assertNotEqual(stile, "none")
                    self.assertGreaterEqual(spessore, 2 - 1e-6)
                    self.assertGreaterEqual(contrasto(rgb(colore), rgb(intorno)), 3)
                ActionChains(self.driver).send_keys(Keys.TAB).perform()
            self.assertEqual(visti, ["mnusttampa", "Text1", "Combo1", "INVIO", "nuovo"])

    def test_colori_forzati_tengono_linee_e_coperture(self):
        turno(self.driver)
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": "forced-colors", "value": "active"},
            {"name": "prefers-color-scheme", "value": "dark"}]})
        self.assertTrue(self.js("return matchMedia('(forced-colors: active)').matches"))
        tela = rgb(self.js("return getComputedStyle(area).backgroundColor"))
        for id, proprieta in (("Line1", "backgroundColor"), ("Line2", "backgroundColor"),
                              ("macchia", "outlineColor"), ("stoffa", "outlineColor")):
            with self.subTest(controllo=id):
                colore, visibile = self.js(
                    "const el = document.getElementById(arguments[0]), r = el.getBoundingClientRect();"
                    "return [getComputedStyle(el)[arguments[1]], !el.hidden && r.width > 0 && r.height > 0"
                    " && document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === el];",
                    id, proprieta)
                self.assertTrue(visibile)
                self.assertGreaterEqual(contrasto(rgb(colore), tela), 3)

    def test_spaziatura_del_testo_non_taglia_nulla(self):
        # A sheet of the reader's own, as a browser extension adds it: the page's policy
        # keeps out a style element, not this.
        self.js("""const s = new CSSStyleSheet();
            s.replaceSync('* { line-height: 1.5 !important; letter-spacing: 0.12em !important;'
              + ' word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }');
            document.adoptedStyleSheets = [...document.adoptedStyleSheets, s];""")
        self.assertEqual(self.js("return getComputedStyle(Label9).letterSpacing"), "2.88px")
        # Cut by a box that clips it, or run into another text.
        tagliati = """
            const fuori = [], visti = [];
            const testi = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
            for (let t; (t = testi.nextNode());) {
              const el = t.parentElement;
              if (!t.data.trim() || el.closest('.solo-lettura, [hidden], dialog:not([open])')) continue;
              const r = document.createRange();
              r.selectNodeContents(t);
              const box = r.getBoundingClientRect();
              const strato = el.closest('dialog') ? 'dialogo' : 'pagina';
              for (const [altro, b, s] of visti) {
                // Past the trailing letter space, which overlaps and shows nothing.
                const m = 2;
                if (s === strato && box.left < b.right - m && b.left < box.right - m
                    && box.top < b.bottom - m && b.top < box.bottom - m) {
                  fuori.push([el.id || el.tagName, t.data, altro]);
                }
              }
              visti.push([t.data, box, strato]);
              for (let a = el; a && a !== document.documentElement; a = a.parentElement) {
                const s = getComputedStyle(a);
                if (s.overflowX === 'visible' && s.overflowY === 'visible') continue;
                const c = a.getBoundingClientRect();
                if (box.left < c.left - 0.5 || box.right > c.right + 0.5
                    || box.top < c.top - 0.5 || box.bottom > c.bottom + 0.5) {
                  fuori.push([el.id || el.tagName, t.data, a.id || a.tagName]);
                }
              }
            }
            return fuori;"""
        self.assertEqual(self.js(tagliati), [])
        _, _, numero, segno = turno(self.driver)
        rispondi(self.driver, str(numero + 1), segno)
        rispondi(self.driver, "abc", segno)
        self.assertEqual(self.js(tagliati), [])

    def test_caselle_a_135_punti_e_bersagli_di_almeno_24_px(self):
        self.assertEqual(self.js("return [Text1, Combo1].map(c => getComputedStyle(c).fontSize)"),
                         ["18px", "18px"])
        # In the smallest window the area keeps its design size; the dialog's button too.
        self.driver.set_window_size(320, 240)
        try:
            turno(self.driver)
            rispondi(self.driver, "abc", "+")
            misure = self.js("""return Object.fromEntries(
                ['mnusttampa', 'Text1', 'Combo1', 'Combo1_freccia', 'INVIO', 'nuovo',
                 'avviso-ok'].map(id => {
                  const r = document.getElementById(id).getBoundingClientRect();
                  return [id, Math.min(r.width, r.height)]; }));""")
            self.assertEqual({id: m for id, m in misure.items() if m < 24}, {})
        finally:
            self.driver.set_window_size(1280, 800)

    def test_stesse_parole_di_nuovo_annunciate_di_nuovo(self):
        # A screen reader is told of a live region when, from one frame to the next, its
        # text becomes one it did not hold: the same words written over themselves are not.
        self.js(ASCOLTO)
        nuovo = self.driver.find_element(By.ID, "nuovo")
        for volte in (1, 2):
            nuovo.click()
            try:
                WebDriverWait(self.driver, 5).until(
                    lambda d: len(d.execute_script("return __detti")) >= volte)
            except TimeoutException:
                pass
            self.assertEqual(self.js("return __detti"), ["Nuovo schema"] * volte)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
