#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every test the build registers with CTest, GoogleTest's discovered ones included, has a
TIMEOUT of its own; and the test with the shortest one, made to hang as it starts, fails on
that limit, named by CTest, instead of holding the run for ctest's default 1500 s.
usage: limiti_test.py CTEST BUILD_DIR"""

import atexit
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ctest, build = sys.argv[1:3]


def cmake(testo):
    return f"[==[{testo}]==]"


def progetto(testo):
    """A scratch CTest project: ctest writes its logs there, leaving the build's alone."""
    cartella = tempfile.mkdtemp(prefix="gridolo-limiti-")
    atexit.register(shutil.rmtree, cartella, True)
    with open(os.path.join(cartella, "CTestTestfile.cmake"), "w") as f:
        f.write(testo)
    return cartella


elenco = json.loads(subprocess.run(
    [ctest, "--test-dir", progetto(f"subdirs({cmake(os.path.abspath(build))})\n"),
     "--show-only=json-v1"], check=True, capture_output=True, text=True).stdout)
prove = {}
for prova in elenco["tests"]:
    proprieta = {p["name"]: p["value"] for p in prova.get("properties", [])}
    prove[prova["name"]] = (float(proprieta.get("TIMEOUT", 0)), prova["command"])

senza = sorted(nome for nome, (limite, _) in prove.items() if limite <= 0)
if senza:
    print("FAIL: no TIMEOUT for", ", ".join(senza))
    sys.exit(1)


# The test's own command, held by a stop signal before it begins: a process that lives on
# and does nothing, as a test waiting on what never comes.
nome, (limite, comando) = min(prove.items(), key=lambda voce: voce[1][0])
fermo = ["/bin/sh", "-c", 'kill -STOP $$; exec "$@"', "sh", *comando]
appeso = progetto(f"add_test({cmake(nome)} {' '.join(cmake(a) for a in fermo)})\n"
                  f"set_tests_properties({cmake(nome)} PROPERTIES TIMEOUT {limite:g})\n")
# Were the limit not applied, this check's own would end it.
esito = subprocess.run([ctest, "--test-dir", appeso], capture_output=True, text=True)
fermato = re.search(re.escape(nome) + r" \.+\s*\*\*\*Timeout\s+([\d.]+) sec", esito.stdout)
if esito.returncode == 0 or not fermato:
    print(f"FAIL: ctest did not fail {nome}, hung, on its {limite:g} s limit")
    print(esito.stdout)
    sys.exit(1)
print(f"every test has a time limit; {nome}, hung, failed at its {limite:g} s limit "
      f"after {fermato[1]} s")
