#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives every member of a Debian package's ar archive the mode 0644, as dpkg-deb does:
CPack takes the modes of the files it wrote, so the umask of the build would otherwise
change the package's bytes.
usage: modi_archivio.py PACKAGE.deb..."""

import sys

INTESTAZIONE = 60  # name 16, date 12, owner 6, group 6, mode 8, size 10, end 2


def normalizza(percorso):
    with open(percorso, "r+b") as f:
        dati = bytearray(f.read())
        if not dati.startswith(b"!<arch>\n"):
            raise SystemExit(f"{percorso}: not an ar archive")
        posto = 8
        while posto < len(dati):
            intestazione = dati[posto:posto + INTESTAZIONE]
            if len(intestazione) < INTESTAZIONE or intestazione[58:60] != b"`\n":
                raise SystemExit(f"{percorso}: damaged member header at {posto}")
            dati[posto + 40:posto + 48] = b"100644  "
            misura = int(intestazione[48:58].decode("ascii"))
            posto += INTESTAZIONE + misura + misura % 2
        f.seek(0)
        f.write(dati)


for pacchetto in sys.argv[1:]:
    normalizza(pacchetto)
