#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Gridolo as a web page and serves it on 127.0.0.1.
#   scripts/web.sh                 build into build/web and serve it with Python's server
#   --server nginx|apache          serve it through that server, with the site file of
#                                  web/servire and the page's own rules
#   --port N                       the port to serve on (8080)
#   scripts/web.sh --build DIR     only write the finished, self-contained folder to DIR: a
#                                  new or empty folder, or one an earlier build wrote, which
#                                  is then replaced whole
#   --prova                        build the tests' page, whose draws a test may script
# The folder carries its server rules (.htaccess for Apache, .nginx*.conf for nginx), and
# its files' dates are SOURCE_DATE_EPOCH (by default the last commit's), so the same
# sources give the same bytes. All files but index.html, schede.html, sw.js and the
# manifest lie in v/VERSION/, VERSION being the digest of the page's content.
# The page is the build's target gridolo_pagina (gridolo_pagina_prova with --prova), built
# in build/default; web/pagina/CMakeLists.txt says what it holds. GRIDOLO_PAGINA names a
# page folder already built (the tests pass the one of their build), which is then only
# copied.
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
uscita="$radice/build/web"
servi=1
server=python
porta=8080
prova=OFF
uso="usage: $0 [--build DIR | --server nginx|apache] [--port N] [--prova]"
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) [[ $# -ge 2 ]] || { echo "--build needs a folder" >&2; exit 2; }
             uscita=$(realpath -m -- "$2"); servi=0; shift 2 ;;
    --server) [[ $# -ge 2 && ($2 == nginx || $2 == apache) ]] ||
                { echo "--server takes nginx or apache" >&2; exit 2; }
              server=$2; shift 2 ;;
    --port) [[ $# -ge 2 && $2 =~ ^[0-9]+$ ]] && ((10#$2 >= 1 && 10#$2 <= 65535)) ||
              { echo "--port takes a port number, 1 to 65535" >&2; exit 2; }
            porta=$((10#$2)); shift 2 ;;
    --prova) prova=ON; shift ;;
    *) echo "$uso" >&2; exit 2 ;;
  esac
done
[[ $servi -eq 1 || $server == python ]] || { echo "$uso" >&2; exit 2; }
cd "$radice"

# The folder is ours to replace when it is new, empty or carries the stamp of a build (or
# the service worker of a build from before the stamp).
timbro=.gridolo-pagina
nostra() {
  [[ ! -e "$uscita" ]] && return
  [[ -d "$uscita" ]] || return
  [[ -f "$uscita/$timbro" || -z $(ls -A "$uscita") ]] ||
    grep -qs 'const CACHE = `gridolo-' "$uscita/sw.js"
}
nostra || { echo "$uscita holds files that no build of the page wrote: nothing was changed." \
                 "Give --build a new or empty folder, or one it wrote before." >&2; exit 1; }
# A missing server is told before the long build.
[[ $server == python ]] || scripts/servi-pagina.sh "$server"

# Quiet unless it fails.
quieto() {
  local uscita
  uscita=$("$@" 2>&1) || { printf '%s\n' "$uscita" >&2; return 1; }
}

pagina=${GRIDOLO_PAGINA:-}
if [[ -z "$pagina" ]]; then
  scripts/install-deps.sh build web
  bersaglio=gridolo_pagina
  pagina="$radice/build/default/pagina-web"
  if [[ $prova == ON ]]; then
    bersaglio=gridolo_pagina_prova
    pagina+=-prova
  fi
  quieto cmake --preset default
  quieto cmake --build --preset default --target "$bersaglio" --parallel 4
fi
versione=$(basename "$(find "$pagina/v" -mindepth 1 -maxdepth 1 -type d)")

nostra || { echo "$uscita changed during the build: nothing was written" >&2; exit 1; }
if [[ -d "$uscita" ]]; then
  find "$uscita" -mindepth 1 -delete
else
  mkdir -p "$uscita"
  chmod u=rwx,go=rx "$uscita"
fi
cp -a "$pagina/." "$uscita/"
echo "Gridolo web page in $uscita (version $versione)"

if [[ $servi -eq 1 ]]; then
  echo "Serving Gridolo at http://127.0.0.1:$porta/ through $server (Ctrl+C stops)"
  [[ $server != python ]] || exec python3 -m http.server "$porta" --bind 127.0.0.1 --directory "$uscita"
  exec scripts/servi-pagina.sh "$server" "$porta" "$uscita"
fi
