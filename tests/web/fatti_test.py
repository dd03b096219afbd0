#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built page's scripts hold no fact of the design of their own: none of the game's or
the booklet's words, no control's name, no count or grid size of the board or the booklet,
no period of a grid worked out with a literal (i % 2); the design hands each of them over,
through the page its build tool writes or through the WebAssembly modules. The templates
hold none of the words either. The scripts are read as a parser reads them, so a comment
or a class name that happens to hold a word is no fault.
usage: fatti_test.py PAGE_FOLDER TEMPLATE_FOLDER FACTS_TOOL"""

import glob
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

CARTELLA, MODELLI, FATTI = sys.argv[1:4]

# Every literal, every part of a template string, every remainder by a literal and every
# comparison with a literal, as acorn (Debian's, which emscripten uses) reads them.
LETTORE = r"""
const acorn = require('acorn');
const walk = require('acorn-walk');
const fs = require('fs');
const trovati = [];
for (const file of process.argv.slice(1)) {
  const albero = acorn.parse(fs.readFileSync(file, 'utf8'),
                             { ecmaVersion: 'latest', sourceType: 'module', locations: true });
  const metti = (tipo, valore, nodo) =>
    trovati.push({ file, riga: nodo.loc.start.line, tipo, valore });
  const numero = (n) => n.type === 'Literal' && typeof n.value === 'number';
  walk.full(albero, (nodo) => {
    if (nodo.type === 'Literal' && typeof nodo.value === 'string') metti('testo', nodo.value, nodo);
    if (numero(nodo)) metti('numero', nodo.value, nodo);
    if (nodo.type === 'TemplateElement') metti('testo', nodo.value.cooked, nodo);
    if (nodo.type === 'BinaryExpression' && nodo.operator === '%' && numero(nodo.right)) {
      metti('resto', nodo.right.value, nodo);
    }
    if (nodo.type === 'BinaryExpression' && /^[<>=!]=?=?$/.test(nodo.operator)) {
      for (const lato of [nodo.left, nodo.right]) {
        if (numero(lato)) metti('confronto', lato.value, nodo);
      }
    }
  });
}
console.log(JSON.stringify(trovati));
"""


def fatti():
    return json.loads(subprocess.run([FATTI], capture_output=True, text=True, check=True).stdout)


def nudo(testo):
    """A text without the spaces at its ends, the stops after it and a comma before it:
    ", seme " is "seme", ".pagina" stays a class's name."""
    return testo.strip().rstrip(",.·:").lstrip(",").strip()


def pezzi(parole):
    """The fixed parts of each of the design's words, around its %N places."""
    for parola in parole:
        for pezzo in map(nudo, re.split(r"%\d", parola)):
            if pezzo:
                yield pezzo


def script_della_pagina(cartella):
    """The page's own scripts; not the modules emscripten writes, which come with their
    WebAssembly and hold the engine, nor the service worker, which only lists files."""
    tutti = glob.glob(os.path.join(cartella, "**", "*.js"), recursive=True)
    moduli = {f[:-len(".wasm")] + ".js" for f in glob.glob(os.path.join(cartella, "**", "*.wasm"),
                                                            recursive=True)}
    return sorted(f for f in tutti if f not in moduli and os.path.basename(f) != "sw.js")


def letti(file):
    uscita = subprocess.run(["node", "-e", LETTORE, *file], capture_output=True, text=True,
                            check=True, env={**os.environ, "NODE_PATH": "/usr/share/nodejs"})
    return json.loads(uscita.stdout)


def difetti(trovati, disegno):
    """Where the scripts hold a fact of the design, as "file:line: what"."""
    frasi = {p for p in pezzi(disegno["parole"]) if " " in p}
    # A word alone is looked for as a whole string: classes and keys may contain it.
    parole = {nudo(p) for p in disegno["parole"] if "%" not in p and " " not in p}
    controllo = re.compile(r"^(%s)(_|$)" % "|".join(map(re.escape, disegno["controlli"])))
    conti = {n for n in disegno["numeri"] if n >= 3}
    misure = set(disegno["numeri"])
    for t in trovati:
        dove = f"{os.path.basename(t['file'])}:{t['riga']}"
        valore = t["valore"]
        if t["tipo"] == "testo":
            if nudo(valore) in parole or any(f in valore for f in frasi):
                yield f"{dove}: the design's words {valore!r}"
            if controllo.match(valore):
                yield f"{dove}: a control's name {valore!r}"
        elif t["tipo"] == "numero" and valore in conti:
            yield f"{dove}: the design's count {valore}"
        elif t["tipo"] == "resto":
            yield f"{dove}: a grid worked out here, % {valore}"
        elif t["tipo"] == "confronto" and valore in misure:
            yield f"{dove}: a place in a grid worked out here, compared with {valore}"


class FattiDelDisegno(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.disegno = fatti()

    def test_gli_script_non_hanno_fatti_propri(self):
        file = script_della_pagina(CARTELLA)
        self.assertTrue(any(f.endswith("gridolo.js") for f in file), file)
        self.assertTrue(any(f.endswith("schede.js") for f in file), file)
        self.assertEqual([], list(difetti(letti(file), self.disegno)))

    def test_il_controllo_trova_i_fatti(self):
        """Each kind of fact, written in a script, is found."""
        casi = [
            ("label.textContent = 'Bravo!';", "words"),
            ("avviso('Devi inserire un numero valido');", "words"),
            ("stato.textContent = `${n} ${p === 1 ? 'pagina' : 'pagine'}`;", "words"),
            ("const celle = Array.from({ length: 9 }, (_, k) => $(`Label1_${k}`));", "count"),
            ("const c = $('macchia');", "name"),
            ("if ((i - prima) % 2 === 1) posto.classList.add('destra');", "worked out here"),
            ("if (i - prima >= 2) posto.classList.add('sotto');", "worked out here"),
        ]
        with tempfile.TemporaryDirectory() as cartella:
            for codice, atteso in casi:
                with self.subTest(codice=codice):
                    file = os.path.join(cartella, "caso.js")
                    with open(file, "w", encoding="utf-8") as f:
                        f.write(f"export function f(label, avviso, stato, n, p, i, prima, posto, "
                                f"$) {{\n  {codice}\n}}\n")
                    trovati = list(difetti(letti([file]), self.disegno))
                    self.assertTrue(any(atteso in d for d in trovati), trovati)

    def test_i_modelli_non_hanno_parole_proprie(self):
        frasi = {p for p in pezzi(self.disegno["parole"]) if " " in p}
        for modello in sorted(glob.glob(os.path.join(MODELLI, "*.html"))):
            with self.subTest(modello=os.path.basename(modello)):
                with open(modello, encoding="utf-8") as f:
                    testo = f.read()
                self.assertEqual([], [p for p in sorted(frasi) if p in testo])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
