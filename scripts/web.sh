#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Gridolo as a web page and serves it on 127.0.0.1.
#   scripts/web.sh                 build into build/web and serve it with Python's server
#   --server nginx|apache          serve it through that server, with the site file of
#                                  web/servire and the page's rules
#   --port N                       the port to serve on (8080)
#   scripts/web.sh --build DIR     only write the finished, self-contained folder to DIR: a
#                                  new or empty folder, or one an earlier build wrote, whose
#                                  release is then replaced while a server may serve it
#   --regole DIR                   with --build, also write the rules of the site files of
#                                  web/servire into DIR (outside the page's folder)
#   --prova                        build the tests' page, whose draws a test may script
# The page's folder carries the rules for a shared host (.htaccess), and its files' dates
# are SOURCE_DATE_EPOCH (by default the last commit's), so the same sources give the same
# bytes. All files but index.html, schede.html, sw.js and the manifest lie in v/VERSION/,
# VERSION being the digest of the page's content.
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
regole=
uso="usage: $0 [--build DIR [--regole DIR] | [--server nginx|apache] [--port N]] [--prova]"
perServire=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) [[ $# -ge 2 ]] || { echo "--build needs a folder" >&2; exit 2; }
             uscita=$(realpath -m -- "$2"); servi=0; shift 2 ;;
    --server) [[ $# -ge 2 && ($2 == nginx || $2 == apache) ]] ||
                { echo "--server takes nginx or apache" >&2; exit 2; }
              server=$2; perServire+=(--server); shift 2 ;;
    --port) [[ $# -ge 2 && $2 =~ ^[0-9]+$ ]] && ((10#$2 >= 1 && 10#$2 <= 65535)) ||
              { echo "--port takes a port number, 1 to 65535" >&2; exit 2; }
            porta=$((10#$2)); perServire+=(--port); shift 2 ;;
    --regole) [[ $# -ge 2 ]] || { echo "--regole needs a folder" >&2; exit 2; }
              regole=$(realpath -m -- "$2"); shift 2 ;;
    --prova) prova=ON; shift ;;
    *) echo "$uso" >&2; exit 2 ;;
  esac
done
# --build only writes the folder: what says how to serve it would be silently dropped.
if [[ $servi -eq 0 && ${#perServire[@]} -gt 0 ]]; then
  echo "${perServire[0]} serves the page, which --build does not: give one or the other" >&2
  exit 2
elif [[ $servi -eq 1 && -n "$regole" ]]; then
  echo "--regole writes the rules of a page that --build writes: give it with --build" >&2
  exit 2
fi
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
rifiuta() {
  local cosa="holds files that no build of the page wrote"
  [[ ! -e "$uscita" || -d "$uscita" ]] || cosa="is a file, not a folder"
  echo "$uscita $cosa: nothing was changed." \
       "Give --build a new or empty folder, or one it wrote before." >&2
  exit 1
}
nostra || rifiuta
# A missing server or a port in use is told before the long build.
if [[ $servi -eq 1 ]]; then
  [[ $server == python ]] || scripts/servi-pagina.sh "$server"
  python3 - "$porta" <<'FINE'
import socket, sys
porta = int(sys.argv[1])
with socket.socket() as s:
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    try:
        s.bind(("127.0.0.1", porta))
    except OSError as e:
        sys.exit(f"port {porta} of 127.0.0.1 cannot be served ({e.strerror}): "
                 "give --port another one")
FINE
fi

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

nostra || rifiuta
scripts/pubblica-pagina.sh "$pagina" "$uscita"
if [[ -n "$regole" ]]; then
  # Each file whole, renamed into place, for a server that may reload meanwhile.
  mkdir -p "$regole"
  scritte=$(mktemp -d "$regole/.nuove.XXXXXX")
  trap 'rm -rf "$scritte"' EXIT
  scripts/regole-server.sh "$pagina" "$scritte"
  for f in "$scritte"/*; do
    chmod go=r "$f"
    mv -T "$f" "$regole/${f##*/}"
  done
  echo "Rules for the site files of web/servire in $regole"
fi
echo "Gridolo web page in $uscita (version $versione)"

if [[ $servi -eq 1 ]]; then
  echo "Serving Gridolo at http://127.0.0.1:$porta/ through $server (Ctrl+C stops)"
  [[ $server != python ]] || exec python3 -m http.server "$porta" --bind 127.0.0.1 --directory "$uscita"
  exec scripts/servi-pagina.sh "$server" "$porta" "$uscita"
fi
