#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Gridolo as a web page and serves it at http://127.0.0.1:8080/.
#   scripts/web.sh               build into build/web and serve it there
#   scripts/web.sh --build DIR   only write the finished, self-contained folder to DIR
#   --prova                      build the tests' page, whose draws a test may script
# GRIDOLO_PIANTA names an already built gridolo_pianta (the tests pass the one of their
# build); otherwise it is built in build/default.
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
uscita="$radice/build/web"
servi=1
prova=OFF
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) [[ $# -ge 2 ]] || { echo "--build needs a folder" >&2; exit 2; }
             uscita=$(realpath -m -- "$2"); servi=0; shift 2 ;;
    --prova) prova=ON; shift ;;
    *) echo "usage: $0 [--build DIR] [--prova]" >&2; exit 2 ;;
  esac
done
cd "$radice"
scripts/install-deps.sh build web
# Debian's emscripten runs its optimizer with the acorn module from Debian's node modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# Quiet unless it fails.
quieto() {
  local uscita
  uscita=$("$@" 2>&1) || { printf '%s\n' "$uscita" >&2; return 1; }
}

pianta=${GRIDOLO_PIANTA:-}
if [[ -z "$pianta" ]]; then
  quieto cmake --preset default
  quieto cmake --build --preset default --target gridolo_pianta --parallel 4
  pianta="$radice/build/default/bin/gridolo_pianta"
fi

motore="$radice/build/wasm"
[[ $prova == ON ]] && motore="$radice/build/wasm-prova"
motore=${GRIDOLO_WASM_BUILD:-$motore}
quieto emcmake cmake -S web -B "$motore" -DCMAKE_BUILD_TYPE=MinSizeRel -DGRIDOLO_PROVA="$prova"
quieto cmake --build "$motore" --parallel 4

# Put together apart, so a failed build leaves the old folder as it was.
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
pagina="$lavoro/pagina"
mkdir -p "$pagina/suoni"
cp web/pagina/{gridolo.css,gridolo.js,suoni.js,avvio.js} "$motore"/motore.{js,wasm} "$pagina/"
[[ $prova == ON ]] && cp web/pagina/prova.js "$pagina/"
cp assets/{nuovo,invio,macchia,stoffa,icona}.svg "$pagina/"
for lato in 192 512; do
  rsvg-convert -w "$lato" -h "$lato" assets/icona.svg -o "$pagina/icona-$lato.png"
done
cp -r files/sounds/. "$pagina/suoni/"
cp sound/risorse/avviso.wav "$pagina/suoni/"
"$pianta" web/pagina/index.html "$pagina"
if [[ $prova == ON ]]; then
  sed -i 's|src="avvio.js"|src="prova.js"|' "$pagina/index.html"
fi

# The service worker keeps every file; its version is their digest.
elenco=$(cd "$pagina" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
versione=$(cd "$pagina" && sha256sum $elenco | sha256sum | cut -c1-16)
file="'./'"
for f in $elenco; do file+=", '$f'"; done
sed -e "s|@VERSIONE@|$versione|" -e "s|@FILE@|$file|" web/pagina/sw.js > "$pagina/sw.js"

mkdir -p "$uscita"
cp -r "$pagina/." "$uscita/"
echo "Gridolo web page in $uscita (version $versione)"

if [[ $servi -eq 1 ]]; then
  echo "Serving Gridolo at http://127.0.0.1:8080/ (Ctrl+C stops)"
  exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$uscita"
fi
