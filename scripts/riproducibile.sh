#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and the web page twice from the last commit, in two checkouts at
# different depths, one after the other, with different umask, time zone and locale (each
# build records them as it sees them, and the check stops where the two are alike), and
# checks that both builds give the same bytes; diffoscope shows where they do not. The
# package is built by the README's Install steps as they are written: SOURCE_DATE_EPOCH is
# passed on when set, and when unset the build itself dates the files by the last commit.
# usage: scripts/riproducibile.sh [pacchetto] [pagina]   (both when none is named)
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
cd "$radice"
parti=("$@")
[[ ${#parti[@]} -gt 0 ]] || parti=(pacchetto pagina)
for parte in "${parti[@]}"; do
  [[ $parte == pacchetto || $parte == pagina ]] || { echo "usage: $0 [pacchetto] [pagina]" >&2; exit 2; }
done
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
voluto() { [[ " ${parti[*]} " == *" $1 "* ]]; }

# One build, in the environment given: the commit checked out under $1, the package (built
# with the release options only) put in $1/deb and the page in $1/pagina.
costruisci() {
  local dove=$1; shift
  mkdir -p "$dove"
  env -C "$dove" "$@" PARTI="${parti[*]}" RADICE="$radice" COMMIT="$(git rev-parse HEAD)" bash -c '
    set -euo pipefail
    umask "$MASCHERA"
    # What the build sees of its environment, for the check that the two builds differ in it.
    printf "%s\n" "umask $(umask)" "time zone $(date +%z)" \
      "character set $(locale charmap 2>/dev/null)" "folder depth $(tr -cd / <<<"$PWD" | wc -c)" \
      >ambiente
    git clone --quiet --no-checkout "$RADICE" sorgenti
    git -C sorgenti checkout --quiet --detach "$COMMIT"
    registro=$PWD/build.log
    cd sorgenti
    passo() { "$@" >>"$registro" 2>&1 || { cat "$registro"; exit 1; }; }
    passo cmake --preset default -DGRIDOLO_BUILD_TESTS=OFF -DGRIDOLO_BUILD_BENCH=OFF
    passo cmake --build --preset default --parallel "$(nproc)"
    if [[ " $PARTI " == *" pacchetto "* ]]; then
      (cd build/default && passo cpack)
      mkdir ../deb
      mv build/default/*.deb ../deb/
    fi
    if [[ " $PARTI " == *" pagina "* ]]; then
      passo scripts/web.sh --build ../pagina
    fi'
}

costruisci "$lavoro/a" MASCHERA=022 TZ=UTC LC_ALL=C LANG=C
costruisci "$lavoro/b/più/in/fondo" MASCHERA=077 TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 \
  LANG=it_IT.UTF-8

# Two builds alike in any of these would show nothing of it, whatever their bytes.
while IFS=$'\t' read -r a b; do
  echo "the two builds: $a / ${b##* }"
  if [[ $a == "$b" ]]; then
    echo "both builds ran with the same ${a% *}: nothing shows that it does not matter" >&2
    exit 1
  fi
done < <(paste "$lavoro/a/ambiente" "$lavoro/b/più/in/fondo/ambiente")

# Names, kinds, modes, dates and contents of everything under a folder (of a package, only
# the bytes count: where the build left the file does not).
impronta() {
  (cd "$1" && { [[ $2 == contenuto ]] || find . -printf '%p %y %m %T@\n' | LC_ALL=C sort; } &&
    find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
}
diversi=0
confronta() {
  local nome=$1 a=$2 b=$3 parte=$4
  if [[ $(impronta "$a" "$parte") == "$(impronta "$b" "$parte")" ]]; then
    echo "$nome: the two builds are the same"
    return
  fi
  echo "$nome: the two builds differ" >&2
  diff <(impronta "$a" "$parte") <(impronta "$b" "$parte") >&2 || true
  if command -v diffoscope >/dev/null; then
    diffoscope --exclude-directory-metadata=no "$a" "$b" >&2 || true
  fi
  diversi=1
}
voluto pacchetto && confronta "Debian package" "$lavoro/a/deb" "$lavoro/b/più/in/fondo/deb" contenuto
voluto pagina && confronta "web page" "$lavoro/a/pagina" "$lavoro/b/più/in/fondo/pagina" tutto
exit $diversi
