#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts a built page in place of the one a folder holds, while a web server may be serving
# it: every request meanwhile answers a file of the old release or of the new one, whole.
# The new versioned folder goes in first, under a name no page uses until it is complete;
# then the top files are renamed into place one by one, the service worker last, so it
# never keeps entry documents older than itself. The versioned folder of the release
# replaced stays, for pages loaded just before the switch; older ones and anything else
# go. A top file whose content changed gets a later date than the one it replaces, so the
# server's ETag and Last-Modified change with it even where the build dated both alike.
# usage: scripts/pubblica-pagina.sh BUILT_PAGE FOLDER
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 BUILT_PAGE FOLDER" >&2; exit 2; }
nuova=$1 cartella=$2

# The version a page's index.html loads its files from.
versione() {
  [[ ! -f "$1/index.html" ]] || sed -n 's|.*"v/\([0-9a-f]*\)/.*|\1|p' "$1/index.html" | head -n 1
}
precedente=$(versione "$cartella")
attuale=$(versione "$nuova")
[[ -n "$attuale" ]] || { echo "$nuova holds no built page" >&2; exit 1; }

mkdir -p "$cartella/v"
chmod u=rwx,go=rx "$cartella" "$cartella/v"
if [[ ! -d "$cartella/v/$attuale" ]]; then
  rm -rf "$cartella/v/.$attuale"
  cp -a "$nuova/v/$attuale" "$cartella/v/.$attuale"
  mv -T "$cartella/v/.$attuale" "$cartella/v/$attuale"
fi

mapfile -t cima < <(cd "$nuova" && find . -maxdepth 1 -type f ! -name sw.js -printf '%P\n' |
                    LC_ALL=C sort)
[[ ! -f "$nuova/sw.js" ]] || cima+=(sw.js)
for f in "${cima[@]}"; do
  cmp -s "$nuova/$f" "$cartella/$f" && continue
  cp -a "$nuova/$f" "$cartella/.$f.nuovo"
  if [[ -f "$cartella/$f" ]]; then
    dopo=$(($(stat -c %Y "$cartella/$f") + 1))
    (($(stat -c %Y "$nuova/$f") >= dopo)) || touch -d "@$dopo" "$cartella/.$f.nuovo"
  fi
  mv -T "$cartella/.$f.nuovo" "$cartella/$f"
done

# What neither release uses.
for f in "$cartella"/* "$cartella"/.[!.]* "$cartella"/..?*; do
  [[ -e "$f" || -L "$f" ]] || continue
  nome=${f##*/}
  [[ $nome == v || -e "$nuova/$nome" ]] || rm -rf -- "$f"
done
for d in "$cartella"/v/* "$cartella"/v/.[!.]* "$cartella"/v/..?*; do
  [[ -e "$d" || -L "$d" ]] || continue
  nome=${d##*/}
  [[ $nome == "$attuale" || $nome == "$precedente" ]] || rm -rf -- "$d"
done

# Each folder dated as the newest entry it holds, so a release written into a new folder has
# the very dates of the built page, whatever the clock of the copy.
for d in "$cartella/v" "$cartella"; do
  piu_recente=$(find "$d" -mindepth 1 -maxdepth 1 -printf '%T@\n' | LC_ALL=C sort -n | tail -n 1)
  touch -h -d "@$piu_recente" "$d"
done
