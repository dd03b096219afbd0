# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where a built page keeps its versioned files, found through the page itself, and a new
release made from a built page as a new build would write it."""

import os
import re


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
