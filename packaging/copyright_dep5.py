#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the package's machine-readable copyright file (DEP-5) from the licence data
of the tree itself, as reuse reads it from the SPDX headers and .reuse/dep5: the most
common copyright and licence become "Files: *", every other file is named after it."""

import argparse
import collections
import os
import re
import subprocess
import sys

LICENZE_DEBIAN = "/usr/share/common-licenses"
FORMATO = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


def leggi_spdx(reuse, radice):
    """Yields (path, licences, copyright lines) for every file reuse reports."""
    testo = subprocess.run([reuse, "--root", radice, "spdx"], check=True,
                           capture_output=True, text=True).stdout
    for blocco in re.split(r"\n\s*\n", testo):
        nome = re.search(r"^FileName: \./(.*)$", blocco, re.M)
        if not nome:
            continue
        licenze = {l for l in re.findall(r"^LicenseInfoInFile: (.*)$", blocco, re.M)
                   if l not in ("NONE", "NOASSERTION")}
        diritti = re.search(r"^FileCopyrightText: <text>(.*?)</text>", blocco, re.M | re.S)
        righe = set()
        for riga in (diritti.group(1).splitlines() if diritti else []):
            # DEP-5 gives year and holder only: "Copyright", "(C)" and "©" go.
            riga = re.sub(r"^(\s|SPDX-FileCopyrightText:|Copyright|\([cC]\)|©)+", "", riga)
            riga = riga.strip()
            if riga:
                righe.add(riga)
        yield nome.group(1), tuple(sorted(licenze)), tuple(sorted(righe))


def nome_debian(licenza):
    """The name of the licence's text among Debian's common licences: GPL-3.0-or-later
    is GPL-3, LGPL-2.1-only is LGPL-2.1, CC0-1.0 keeps its name."""
    base = re.sub(r"-(only|or-later)$", "", licenza)
    if re.match(r"(A|L)?GPL-|GFDL-", base):
        base = re.sub(r"\.0$", "", base)
    return base


def paragrafo_licenza(licenza, radice, nomi):
    testo = os.path.join(LICENZE_DEBIAN, nome_debian(licenza))
    righe = [f"License: {licenza}", f" {nomi.get(licenza, licenza)}."]
    if os.path.isfile(testo):
        righe += [" .", " On Debian systems, the complete text of this licence can be found",
                  f' in "{testo}".']
    else:
        with open(os.path.join(radice, "LICENSES", licenza + ".txt"), encoding="utf-8") as f:
            righe += [" " + (r.rstrip() or ".") for r in [""] + f.read().splitlines()]
    return "\n".join(righe)


def campo(nome, valori):
    return f"{nome}: " + "\n ".join(valori)


def main():
    argomenti = argparse.ArgumentParser(description=__doc__)
    argomenti.add_argument("--reuse", required=True)
    argomenti.add_argument("--radice", required=True, help="the source tree")
    argomenti.add_argument("--escludi", help="a build folder inside the tree, left out")
    argomenti.add_argument("--nome", required=True)
    argomenti.add_argument("--contatto", required=True)
    argomenti.add_argument("uscita")
    a = argomenti.parse_args()

    escludi = None
    if a.escludi:
        relativo = os.path.relpath(a.escludi, a.radice)
        if not relativo.startswith(".."):
            escludi = relativo.rstrip("/") + "/"

    gruppi = collections.defaultdict(list)
    for percorso, licenze, diritti in leggi_spdx(a.reuse, a.radice):
        # A file with no licence data is the tree check's to report; "Files: *" covers it.
        if not licenze or not diritti or (escludi and percorso.startswith(escludi)):
            continue
        # A blank cannot stand in a DEP-5 file list; "?" matches it.
        gruppi[(licenze, diritti)].append(re.sub(r"\s", "?", percorso))
    if not gruppi:
        sys.exit("reuse reported no file with licence data")

    nomi = {}
    elenco = subprocess.run([a.reuse, "supported-licenses"], check=True,
                            capture_output=True, text=True).stdout
    for riga in elenco.splitlines():
        colonne = [c.strip() for c in riga.split("\t")]
        if len(colonne) >= 2:
            nomi[colonne[0]] = colonne[1]

    solito = max(gruppi, key=lambda g: (len(gruppi[g]), g))
    paragrafi = ["\n".join([f"Format: {FORMATO}", f"Upstream-Name: {a.nome}",
                            f"Upstream-Contact: {a.contatto}"])]
    # The last paragraph that matches a file is the one that holds for it.
    for gruppo in [solito] + sorted(g for g in gruppi if g != solito):
        licenze, diritti = gruppo
        file = ["*"] if gruppo == solito else sorted(gruppi[gruppo])
        paragrafi.append("\n".join([campo("Files", file), campo("Copyright", diritti),
                                    f"License: {' and '.join(licenze)}"]))
    for licenza in sorted({l for licenze, _ in gruppi for l in licenze}):
        paragrafi.append(paragrafo_licenza(licenza, a.radice, nomi))

    testo = "\n\n".join(paragrafi) + "\n"
    try:
        with open(a.uscita, encoding="utf-8") as f:
            if f.read() == testo:
                return
    except FileNotFoundError:
        pass
    with open(a.uscita, "w", encoding="utf-8") as f:
        f.write(testo)


if __name__ == "__main__":
    main()
