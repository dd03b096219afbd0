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
# GRIDOLO_PIANTA names an already built gridolo_pianta (the tests pass the one of their
# build); otherwise it is built in build/default.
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
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null ||
  dpkg-parsechangelog -l packaging/changelog.in -S Timestamp)}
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
quieto emcmake cmake -S web/motore -B "$motore" -DCMAKE_BUILD_TYPE=MinSizeRel -DGRIDOLO_PROVA="$prova"
quieto cmake --build "$motore" --parallel 4

# Put together apart, so a failed build leaves the old folder as it was.
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
pagina="$lavoro/pagina"
mkdir -p "$pagina/suoni"
cp web/pagina/{gridolo.css,gridolo.js,suoni.js,tendina.js,avvio.js} "$motore"/motore.{js,wasm} "$pagina/"
[[ $prova == ON ]] && cp web/pagina/prova.js "$pagina/"
cp web/pagina/{schede.css,schede.js} "$motore"/libretto.{js,wasm} "$pagina/"
cp assets/{nuovo,invio,macchia,stoffa,icona}.svg "$pagina/"
for lato in 192 512; do
  rsvg-convert -w "$lato" -h "$lato" assets/icona.svg -o "$pagina/icona-$lato.png"
done
# The cues as MP3, which every browser decodes, at a seventeenth of the WAV files' weight;
# the desktop keeps the WAV files. They hold next to nothing above 8 kHz, so 16 kHz
# sampling loses nothing heard.
codifica() {
  mkdir -p "$(dirname "$2")"
  quieto lame --quiet --noreplaygain -V 7 --resample 16 "$1" "$2"
}
for wav in files/sounds/legno.wav files/sounds/{bene,male}/*.wav; do
  relativo=${wav#files/sounds/}
  codifica "$wav" "$pagina/suoni/${relativo%.wav}.mp3"
done
codifica sound/risorse/avviso.wav "$pagina/suoni/avviso.mp3"
"$pianta" web/pagina/index.html "$pagina"
if [[ $prova == ON ]]; then
  sed -i 's|src="avvio.js"|src="prova.js"|' "$pagina/index.html"
fi

# The version is the digest of every file. All but the entry documents then move into a
# folder named after it, so a release never reuses a file's address for other bytes and
# servers may let browsers keep them for good; the entry documents, asked again at each
# visit, are rewritten to point there.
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
sed -e "s|@VERSIONE@|$versione|" -e "s|@FILE@|$file|" web/pagina/sw.js > "$pagina/sw.js"

scripts/regole-server.sh "$pagina"
echo "Written by Gridolo's scripts/web.sh: the next build replaces this whole folder." \
  > "$pagina/$timbro"

# The same bytes, dates and modes whatever the umask and the clock of the build.
chmod -R u=rwX,go=rX "$pagina"
find "$pagina" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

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
  rm -rf "$lavoro"
  [[ $server != python ]] || exec python3 -m http.server "$porta" --bind 127.0.0.1 --directory "$uscita"
  exec scripts/servi-pagina.sh "$server" "$porta" "$uscita"
fi
