#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The booklet's page in headless Chromium: printed, it is gridolo-schede's booklet for the
same seed and paper, word for word and place for place; its answers make every board
true; the chosen paper is the printed page's size; the form's state lives in the address;
a wrong field is told beside it in the command's words, with no pages and nothing typed
lost; axe-core finds nothing; and after one visit it works offline."""

import base64
import html
import os
import re
import subprocess
import sys
import unittest
import urllib.parse

from selenium.webdriver.common.print_page_options import PrintOptions
from selenium.webdriver.support.ui import WebDriverWait

from browser import By, aspetta_service_worker, cartella_pagina, cartella_temporanea, servi

CARTELLA = cartella_pagina(sys.argv)
COMANDO = sys.argv[2] if len(sys.argv) > 2 else "gridolo-schede"
AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                   "strumenti/node_modules/axe-core/axe.min.js")
CARTE_CM = {"A4": (21.0, 29.7), "Letter": (21.59, 27.94)}
# Where a word's centre may lie apart on the two PDFs, in points: the same layout, with
# the browser's text shaping for Qt's.
SCARTO = 3


def parole(pdf):
    """Each page's words with their centres, in points from the page's top-left."""
    xhtml = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True,
                           check=True).stdout
    pagine = []
    for pagina in re.findall(r"<page [^>]*>(.*?)</page>", xhtml, re.S):
        pagine.append([(html.unescape(t), (float(x0) + float(x1)) / 2, (float(y0) + float(y1)) / 2)
                       for x0, y0, x1, y1, t in re.findall(
                           r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                           r'yMax="([\d.]+)">(.*?)</word>', pagina)])
    return pagine


def info(pdf):
    """Its pages, its paper and its title."""
    testo = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    return (int(re.search(r"Pages:\s+(\d+)", testo).group(1)),
            re.search(r"Page size:.*\((\w+)\)", testo).group(1).lower(),
            re.search(r"Title:\s+(.*)", testo).group(1))


def comando(*argomenti):
    return subprocess.run([COMANDO, *argomenti], capture_output=True, text=True)


def parole_del_comando(opzione, testo):
    """The command's words for a wrong value, after its name and the option's."""
    esito = comando(opzione, testo, "-o", os.devnull, "--sovrascrivi")
    prefisso = f"gridolo-schede: {opzione} "
    assert esito.returncode == 2 and esito.stderr.startswith(prefisso), esito.stderr
    parole = esito.stderr.strip().removeprefix(prefisso)
    return parole[0].upper() + parole[1:]


def uguaglianze(numeri, segni):
    """The board's three rows and three columns, each true or not."""
    def conto(a, segno, b):
        if segno == "×":
            return a * b
        return a + b if segno == "+" else a - b
    righe = [conto(numeri[3 * r], segni[r], numeri[3 * r + 1]) == numeri[3 * r + 2]
             for r in range(3)]
    colonne = [conto(numeri[c], segni[3 + c], numeri[3 + c]) == numeri[6 + c] for c in range(3)]
    return righe + colonne


class Schede(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server, cls.driver = servi(CARTELLA, cls.addClassCleanup)
        cls.cartella = cartella_temporanea("gridolo-schede-web-")

    def apri(self, domanda=""):
        self.driver.get(f"{self.server.indirizzo}schede.html{domanda}")
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.body.classList.contains('pronto')"))

    def js(self, codice, *argomenti):
        return self.driver.execute_script(codice, *argomenti)

    def fogli(self):
        return self.js("return document.querySelectorAll('.foglio').length")

    def campo(self, nome):
        return self.driver.find_element(By.ID, nome)

    def scrivi(self, nome, testo):
        campo = self.campo(nome)
        campo.clear()
        campo.send_keys(testo)

    def prepara(self):
        self.campo("prepara").click()

    def salva(self, nome, dati):
        percorso = os.path.join(self.cartella, nome)
        with open(percorso, "wb") as f:
            f.write(dati)
        return percorso

    def stampa(self, formato):
        opzioni = PrintOptions()
        opzioni.page_width, opzioni.page_height = CARTE_CM[formato]
        opzioni.margin_top = opzioni.margin_bottom = 0
        opzioni.margin_left = opzioni.margin_right = 0
        return self.salva(f"pagina-{formato}.pdf", base64.b64decode(self.driver.print_page(opzioni)))

    def stampa_come_chiede_la_pagina(self):
        """Printed at the size the page's own style sheet asks for."""
        pdf = self.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
        return self.salva("come-chiede.pdf", base64.b64decode(pdf["data"]))

    def assertStessePagine(self, attese, avute):
        self.assertEqual(len(avute), len(attese))
        for numero, (pagina_attesa, pagina_avuta) in enumerate(zip(attese, avute), 1):
            resto = list(pagina_avuta)
            for testo, x, y in pagina_attesa:
                vicine = [p for p in resto if p[0] == testo]
                self.assertTrue(vicine, f"page {numero}: no {testo!r}")
                vicina = min(vicine, key=lambda p: (p[1] - x) ** 2 + (p[2] - y) ** 2)
                self.assertLess(((vicina[1] - x) ** 2 + (vicina[2] - y) ** 2) ** 0.5, SCARTO,
                                f"page {numero}: {testo!r} at {vicina[1:]}, not {(x, y)}")
                resto.remove(vicina)
            self.assertEqual(resto, [], f"page {numero}: words the command has not")

    def test_stampata_e_il_libretto_del_comando(self):
        # The level in the address and on the command line, or neither for the third class.
        for formato, schede, soluzioni, livello in (
                ("A4", 12, True, None), ("Letter", 12, True, None), ("A4", 9, False, None),
                ("Letter", 130, True, None), ("A4", 8, True, "prima"), ("A4", 8, True, "seconda"),
                ("A4", 8, True, "terza"), ("A4", 8, True, "quarta"), ("A4", 8, True, "quinta")):
            with self.subTest(formato=formato, schede=schede, soluzioni=soluzioni, livello=livello):
                domanda = f"?n={schede}&seme=7&formato={formato}"
                domanda += f"&livello={livello}" if livello else ""
                self.apri(domanda + ("" if soluzioni else "&soluzioni=0"))
                argomenti = ["-n", str(schede), "--seme", "7", "--formato", formato, "-o",
                             os.path.join(self.cartella, "comando.pdf"), "--sovrascrivi"]
                if livello:
                    argomenti += ["--livello", livello]
                if not soluzioni:
                    argomenti.append("--senza-soluzioni")
                self.assertEqual(comando(*argomenti).returncode, 0)
                atteso = os.path.join(self.cartella, "comando.pdf")
                stampato = self.stampa(formato)
                self.assertEqual(info(stampato), info(atteso))
                self.assertStessePagine(parole(atteso), parole(stampato))
                # Left to its own style sheet, the browser prints on the chosen paper.
                self.assertEqual(info(self.stampa_come_chiede_la_pagina()), info(atteso))

    def test_ogni_soluzione_fa_sei_uguaglianze(self):
        self.apri("?n=60&seme=2026")
        schede = self.js("""
            const celle = (s, dato) => [...s.querySelectorAll(`[data-${dato}]`)]
              .sort((a, b) => a.dataset[dato] - b.dataset[dato])
              .map(c => c.querySelector('.solo-lettura') ? '' : c.textContent);
            return [...document.querySelectorAll('.scheda')].map(
              s => [celle(s, 'numero'), celle(s, 'segno')]);""")
        chiave = self.js("""
            return [...document.querySelectorAll('.voce:not(.intestazione)')].map(v =>
              [...v.children].map(c => c.textContent));""")
        self.assertEqual(len(schede), 60)
        self.assertEqual([nome for nome, _, _ in chiave], [f"Schema {i}" for i in range(1, 61)])
        for i, ((numeri, segni), (_, numero, segno)) in enumerate(zip(schede, chiave), 1):
            with self.subTest(scheda=i):
                self.assertEqual(numeri.count(""), 1)
                self.assertEqual(segni.count(""), 1)
                numeri[numeri.index("")] = numero
                segni[segni.index("")] = segno
                self.assertEqual(uguaglianze([int(n) for n in numeri], segni), [True] * 6)

    def test_un_livello_sbagliato_nell_indirizzo(self):
        self.apri("?n=4&seme=1&livello=sesta")
        errore = self.campo("livello-errore")
        self.assertEqual(errore.text, parole_del_comando("--livello", "sesta"))
        self.assertEqual(self.campo("livello").get_attribute("aria-invalid"), "true")
        self.assertEqual(self.fogli(), 0)
        # Chosen from the list, the pages come and the address keeps the level.
        self.js("livello.value = 'quarta'")
        self.prepara()
        self.assertEqual(errore.text, "")
        self.assertEqual(self.fogli(), 2)
        domanda = urllib.parse.parse_qs(urllib.parse.urlsplit(self.driver.current_url).query)
        self.assertEqual(domanda["livello"], ["quarta"])
        self.assertIn("Livello Quarta: fino a 999",
                      self.js("return document.querySelector('.livello-pagina').textContent"))

    def test_lo_stato_sta_nell_indirizzo(self):
        self.apri("?n=5&seme=42&formato=letter&soluzioni=0")
        self.assertEqual(
            self.js("return [n.value, seme.value, formato.value, soluzioni.checked]"),
            ["5", "42", "Letter", False])
        self.assertEqual(self.fogli(), 2)
        primo = self.js("return document.querySelector('.scheda').textContent")
        # An empty seed is drawn, shown, and kept in the address with the rest.
        self.scrivi("seme", "")
        self.prepara()
        seme = self.campo("seme").get_attribute("value")
        self.assertRegex(seme, r"^\d+$")
        domanda = urllib.parse.parse_qs(urllib.parse.urlsplit(self.driver.current_url).query)
        self.assertEqual(domanda, {"n": ["5"], "seme": [seme], "formato": ["Letter"],
                                   "soluzioni": ["0"]})
        self.assertIn(f"seme {seme}", self.js("return document.querySelector('.piede').textContent"))
        # The bookmark gives the same booklet again.
        dopo = self.js("return document.querySelector('.scheda').textContent")
        self.apri("?" + urllib.parse.urlsplit(self.driver.current_url).query)
        self.assertEqual(self.js("return document.querySelector('.scheda').textContent"), dopo)
        self.apri("?n=5&seme=42&formato=Letter&soluzioni=0")
        self.assertEqual(self.js("return document.querySelector('.scheda').textContent"), primo)

    def test_stampa_quel_che_chiede_il_modulo(self):
        self.apri("?n=4&seme=5")
        self.js("window.stampe = 0; window.print = () => { window.stampe += 1; };")
        for schede, fogli, stampe in (("4", 2, 1), ("8", 3, 2), ("0", 0, 2)):
            with self.subTest(schede=schede):
                self.scrivi("n", schede)
                self.campo("stampa").click()
                self.assertEqual(self.fogli(), fogli)
                self.assertEqual(self.js("return window.stampe"), stampe)

    def test_campi_sbagliati(self):
        casi = [("n", "--schede", t) for t in ("0", "1001", "dodici", "", "3.0", "+4", " 5")] + \
               [("seme", "--seme", t) for t in ("-1", "18446744073709551616", "sette", "7 ")]
        for campo, opzione, testo in casi:
            with self.subTest(campo=campo, testo=testo):
                self.apri("?n=4&seme=1")
                self.assertEqual(self.fogli(), 2)
                self.scrivi("seme", "99")
                self.scrivi(campo, testo)
                self.prepara()
                errore = self.campo(f"{campo}-errore")
                self.assertEqual(errore.text, parole_del_comando(opzione, testo))
                self.assertEqual(errore.get_attribute("role"), "alert")
                self.assertIn(errore.get_attribute("id"),
                              self.campo(campo).get_attribute("aria-describedby").split())
                self.assertEqual(self.campo(campo).get_attribute("aria-invalid"), "true")
                self.assertEqual(self.fogli(), 0)
                self.assertEqual(self.campo(campo).get_attribute("value"), testo)
                altro = "seme" if campo == "n" else "n"
                self.assertEqual(self.campo(altro).get_attribute("value"),
                                 "99" if altro == "seme" else "4")
                # Put right, the message goes and the pages come.
                self.scrivi(campo, "3")
                self.prepara()
                self.assertEqual(errore.text, "")
                self.assertIsNone(self.campo(campo).get_attribute("aria-invalid"))
                self.assertEqual(self.fogli(), 2)

    def test_limiti_e_carta_sconosciuta(self):
        self.apri("?n=1000&seme=18446744073709551615")
        self.assertEqual(self.fogli(), 250 + 9)
        self.assertEqual(self.js("return document.querySelector('.piede').textContent"),
                         "Pagina 1 di 259 · seme 18446744073709551615")
        self.assertEqual(self.campo("stato").text,
                         "1000 schemi, 259 pagine, seme 18446744073709551615.")
        self.apri("?n=1&seme=3")
        self.assertEqual(self.campo("stato").text, "1 schema, 2 pagine, seme 3.")
        self.apri("?n=1&seme=0&formato=B5")
        self.assertEqual(self.campo("formato-errore").text,
                         parole_del_comando("--formato", "B5"))
        self.assertEqual(self.fogli(), 0)

    @unittest.skipUnless(os.path.isfile(AXE), "axe-core is not installed")
    def test_axe_non_trova_nulla(self):
        with open(AXE, encoding="utf-8") as f:
            axe = f.read()
        for domanda, campo in (("?n=6&seme=3", None), ("?n=6&seme=3", "n")):
            with self.subTest(campo_sbagliato=campo):
                self.apri(domanda)
                if campo:
                    self.scrivi(campo, "zero")
                    self.prepara()
                self.js(axe)
                violazioni = self.driver.execute_async_script("""
                    const fine = arguments[arguments.length - 1];
                    axe.run(document, {runOnly: {type: 'tag', values:
                      ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice']}}).then(
                      r => fine(r.violations.map(v => [v.id, v.nodes.map(n => n.target.join(' '))])),
                      e => fine(String(e)));""")
                self.assertEqual(violazioni, [])
                self.assertEqual(self.js("return document.querySelectorAll('h1').length"), 1)


class FuoriLinea(unittest.TestCase):
    def test_dopo_una_visita(self):
        server, driver = servi(CARTELLA, self.addCleanup)
        driver.get(f"{server.indirizzo}schede.html")
        aspetta_service_worker(driver)
        indirizzo = server.indirizzo
        server.ferma()
        driver.get(f"{indirizzo}schede.html?n=4&seme=3")
        WebDriverWait(driver, 20).until(
            lambda d: d.execute_script("return document.querySelectorAll('.foglio').length") == 2)
        self.assertEqual(driver.execute_script(
            "return document.querySelectorAll('.scheda [data-numero]:not(:has(.solo-lettura))').length"), 32)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
