#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the web page's files a release in FOLDER, which is replaced whole: the build's
# gridolo_pagina targets run it. LIST names each file of the page, one a line, as
# "NAME<tab>SOURCE"; SERVICE_WORKER is the template of sw.js.
# The version is the digest of every file. All but the entry documents then move into a
# folder named after it, v/VERSION/, so a release never reuses a file's address for other
# bytes and servers may let browsers keep them for good; the entry documents, asked again
# at each visit, are rewritten to point there. The files' dates are SOURCE_DATE_EPOCH, the
# build's date of its sources, so the same sources give the same bytes.
# usage: scripts/versiona-pagina.sh LIST SERVICE_WORKER FOLDER
set -euo pipefail
[[ $# -eq 3 ]] || { echo "usage: $0 LIST SERVICE_WORKER FOLDER" >&2; exit 2; }
elenco_file=$1
modello_sw=$2
uscita=$3
radice=$(cd "$(dirname "$0")/.." && pwd)
: "${SOURCE_DATE_EPOCH:?the build names the date in SOURCE_DATE_EPOCH}"

# Put together beside the folder, so a failed run leaves the old one as it was.
mkdir -p "$(dirname "$uscita")"
pagina=$(mktemp -d "$uscita.XXXXXX")
trap 'rm -rf "$pagina"' EXIT
while IFS=$'\t' read -r nome sorgente; do
  mkdir -p "$pagina/$(dirname "$nome")"
  cp "$sorgente" "$pagina/$nome"
done <"$elenco_file"

elenco=$(cd "$pagina" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
versione=$(cd "$pagina" && sha256sum $elenco | sha256sum | cut -c1-16)
statici="v/$versione"
ingressi=" index.html schede.html manifest.webmanifest "
# The service worker keeps every file for offline play, in a cache named after the version.
file="'./'"
rimandi=()
for f in $elenco; do
  if [[ $ingressi == *" $f "* ]]; then
    file+=", '$f'"
    continue
  fi
  mkdir -p "$pagina/$statici/$(dirname "$f")"
  mv "$pagina/$f" "$pagina/$statici/$f"
  file+=", '$statici/$f'"
  rimandi+=(-e "s|\"${f//./\\.}\"|\"$statici/$f\"|g")
done
find "$pagina" -mindepth 1 -type d -empty -delete
(cd "$pagina" && sed -i "${rimandi[@]}" $ingressi)
sed -e "s|@VERSIONE@|$versione|" -e "s|@FILE@|$file|" "$modello_sw" > "$pagina/sw.js"

# A shared host's rules, read from the page's folder; the site files' rules go elsewhere
# (scripts/web.sh --regole).
"$radice/scripts/regole-server.sh" "$pagina" "$pagina/.regole"
mv "$pagina/.regole/apache.conf" "$pagina/.htaccess"
rm -r "$pagina/.regole"
echo "Written by Gridolo's scripts/web.sh: the next build replaces what this folder holds." \
  > "$pagina/.gridolo-pagina"

# The same bytes, dates and modes whatever the umask and the clock of the build.
chmod -R u=rwX,go=rX "$pagina"
find "$pagina" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

rm -rf "$uscita"
mv "$pagina" "$uscita"
trap - EXIT
