# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where a built page keeps its versioned files, found through the page itself, and a new
release made from a built page as a new build would write it."""

import os
import re
import shutil


def statici(cartella):
    """The versioned folder, relative to the page, as the page's module script names it."""
    with open(os.path.join(cartella, "index.html"), encoding="utf-8") as f:
        return os.path.dirname(re.search(r'<script type="module" src="([^"]+)"', f.read())[1])


def nuova_versione(cartella, nuova):
    """Moves the versioned folder to version `nuova` and points the entry documents and the
    service worker there; the old folder is gone, as after a new build. Returns the new
    folder's path."""
    vecchia = statici(cartella)
    destinazione = os.path.join(os.path.dirname(vecchia), nuova)
    os.rename(os.path.join(cartella, vecchia), os.path.join(cartella, destinazione))
    for nome in os.listdir(cartella):
        percorso = os.path.join(cartella, nome)
        if nome.startswith(".") or not os.path.isfile(percorso):
            continue
        with open(percorso, encoding="utf-8") as f:
            testo = f.read()
        with open(percorso, "w", encoding="utf-8") as f:
            f.write(testo.replace(os.path.basename(vecchia), nuova))
    return os.path.join(cartella, destinazione)


def rilascio_cambiato(cartella, dove, nuova, css):
    """A built page as a build of a changed tree that is not committed yet writes it, in
    `dove`: the page of `cartella` with `css` added to its style sheet, named version
    `nuova` (as long as the old one, so every entry document keeps its length), every file
    keeping the date it had, the last commit's. Returns the new page's folder."""
    copia = os.path.join(dove, nuova)
    shutil.copytree(cartella, copia, symlinks=True)
    date = {os.path.relpath(os.path.join(d, f), cartella):
            os.stat(os.path.join(d, f)).st_mtime_ns
            for d, _, nomi in os.walk(cartella) for f in nomi}
    vecchia = os.path.basename(statici(cartella))
    assert len(nuova) == len(vecchia)
    with open(os.path.join(nuova_versione(copia, nuova), "gridolo.css"), "a",
              encoding="utf-8") as f:
        f.write(css)
    for percorso, data in date.items():
        percorso = os.path.join(copia, percorso.replace(f"/{vecchia}/", f"/{nuova}/"))
        os.utime(percorso, ns=(data, data))
    return copia
