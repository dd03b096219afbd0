#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the AppStream <release> elements of every entry of the Debian changelog, newest
first, each with the entry's items as its description. Fails when the newest entry is
not the version being built, so a release cannot go out with last version's notes."""

import argparse
import datetime
import re
import subprocess
import sys
from email.parser import HeaderParser
from xml.sax.saxutils import escape, quoteattr


def voci(changes):
    """The items ("  * ...", with their continuation lines) of one entry's Changes."""
    elenco = []
    for riga in changes.splitlines()[1:]:
        riga = riga[1:] if riga.startswith(" ") else riga
        if riga.startswith("  * "):
            elenco.append(riga[4:].strip())
        elif riga.startswith("    ") and elenco:
            elenco[-1] += " " + riga.strip()
    return elenco


def main():
    argomenti = argparse.ArgumentParser(description=__doc__)
    argomenti.add_argument("changelog")
    argomenti.add_argument("versione", help="the version being built")
    a = argomenti.parse_args()

    testo = subprocess.run(["dpkg-parsechangelog", "-l", a.changelog, "--all",
                            "--format", "rfc822"], check=True, capture_output=True,
                           text=True).stdout
    voci_changelog = [HeaderParser().parsestr(b) for b in re.split(r"\n\n+", testo) if b.strip()]
    if not voci_changelog or voci_changelog[0]["Version"] != a.versione:
        sys.exit(f"{a.changelog}: the newest entry is not version {a.versione}")

    righe = []
    for voce in voci_changelog:
        giorno = datetime.datetime.fromtimestamp(int(voce["Timestamp"]), datetime.timezone.utc)
        righe.append(f"    <release version={quoteattr(voce['Version'])} "
                     f"date=\"{giorno:%Y-%m-%d}\">")
        righe += ["      <description>", "        <ul>"]
        righe += [f"          <li>{escape(v)}</li>" for v in voci(voce["Changes"])]
        righe += ["        </ul>", "      </description>", "    </release>"]
    print("\n".join(righe))


if __name__ == "__main__":
    main()
