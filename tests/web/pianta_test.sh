#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's build tools stop the build on a template that does not match what they fill
# in: a placeholder missing, one left over, an id its scripts read gone; they write
# nothing then. The templates as they are pass.
# usage: pianta_test.sh GRIDOLO_PIANTA GRIDOLO_PIANTA_SCHEDE TEMPLATE_FOLDER
set -euo pipefail
pianta=$1 schede=$2 modelli=$3
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
sbaglio() { echo "FAIL: $*" >&2; exit 1; }

# Runs the tool for TEMPLATE (index.html or schede.html) on the templates in $lavoro/in.
scrivi_pagina() {
  rm -rf "$lavoro/out" && mkdir "$lavoro/out"
  if [[ $1 == index.html ]]; then
    "$pianta" "$lavoro/in/index.html" "$lavoro/out"
  else
    "$schede" "$lavoro/in/schede.html" "$lavoro/out"
  fi
}

for modello in index.html schede.html; do
  rm -rf "$lavoro/in" && cp -r "$modelli" "$lavoro/in"
  scrivi_pagina "$modello" 2>"$lavoro/errori" || sbaglio "$modello as it is: $(cat "$lavoro/errori")"
done

# template :: sed edit :: what the tool says
casi=(
  'index.html :: s/@TITOLO@/Gridolo/g :: no placeholder @TITOLO@'
  'schede.html :: s|</body>|@RIMASTO@</body>| :: @RIMASTO@ is left without a value'
  'index.html :: s/ id="avviso-ok"// :: no element with the id avviso-ok'
  'schede.html :: s/ data-piede="@PIEDE@"/ piede="@PIEDE@"/ :: no data-piede'
)
for caso in "${casi[@]}"; do
  modello=${caso%% :: *}
  resto=${caso#* :: }
  modifica=${resto%% :: *}
  atteso=${resto#* :: }
  rm -rf "$lavoro/in" && cp -r "$modelli" "$lavoro/in"
  sed -i "$modifica" "$lavoro/in/$modello"
  cmp -s "$modelli/$modello" "$lavoro/in/$modello" && sbaglio "$modifica changed nothing"
  if scrivi_pagina "$modello" 2>"$lavoro/errori"; then
    sbaglio "$modello with $modifica was taken"
  fi
  grep -qF -- "$atteso" "$lavoro/errori" || sbaglio "$modifica: not \"$atteso\" but: $(cat "$lavoro/errori")"
  [[ -z $(ls -A "$lavoro/out") ]] || sbaglio "$modifica: files written anyway"
done
echo ok
