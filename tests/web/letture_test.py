#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""The number reader compiled for the page reads every text as the host's does, which the
reader's own tests pin to Qt's: every short text over the symbols a child may type, and
the far ends of a double's range.
Usage: letture_test.py HOST_READER WASM_READER_JS"""

import itertools
import subprocess
import sys
import unittest

HOST, WASM = sys.argv[1:3]
SIMBOLI = ["0", "1", "5", "9", ",", ".", "e", "E", "+", "-", " ", "n", "i"]
ESTREMI = ["1e-400", "-1e-400", "1e-310", "4,9e-324", "2,4e-324", "2,5e-324", "1e308", "1e309",
           "0e999999", "32767,5", "-32768,5", "32766,5", "0," + "0" * 400 + "1",
           "1" + "0" * 400, "0,50000000000000000001", "0,5", "1,5", "2,5", "-0,5",
           "1.000.000", "1.234,5e-3", "00000000000000000000000012"]


def leggi(comando, testi):
    uscita = subprocess.run(comando, input="".join(t + "\n" for t in testi), text=True,
                            capture_output=True, check=True).stdout
    return uscita.splitlines()


class StesseLetture(unittest.TestCase):
    def test_host_e_webassembly_leggono_uguale(self):
        testi = ESTREMI + ["".join(p) for n in range(1, 5) for p in itertools.product(SIMBOLI, repeat=n)]
        host = leggi([HOST], testi)
        wasm = leggi(["node", WASM], testi)
        self.assertEqual(len(host), len(testi))
        diversi = [(t, h, w) for t, h, w in zip(testi, host, wasm) if h != w]
        self.assertEqual(diversi, [])
        self.assertEqual(len(wasm), len(testi))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
