#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Each program given uses nothing of Qt Widgets nor of the sound library, and holds none of
# the window's or the sound layer's code. What it uses is read from its undefined symbols:
# a sanitizer's link may still list a library it never calls.
set -u
libreria() {
  ldconfig -p | awk -v nome="$1" '$1 == nome { print $NF; exit }'
}
esito=0
for lib in libQt6Widgets.so.6 libcanberra.so.0; do
  percorso=$(libreria "$lib")
  [[ -n "$percorso" ]] || continue
  # Versions differ in their mark between a definition (@@) and a use (@): compare bare names.
  nm -D --defined-only "$percorso" | awk '{ sub(/@.*/, "", $NF); print $NF }' |
    sort -u >"${TMPDIR:-/tmp}/offerti.$$"
  for programma in "$@"; do
    usati=$(nm -D --undefined-only "$programma" | awk '{ sub(/@.*/, "", $NF); print $NF }' | sort -u |
      comm -12 - "${TMPDIR:-/tmp}/offerti.$$")
    if [[ -n "$usati" ]]; then
      echo "$programma uses $lib:" >&2
      echo "$usati" | head -5 >&2
      esito=1
    fi
  done
  rm -f "${TMPDIR:-/tmp}/offerti.$$"
done
for programma in "$@"; do
  if nm -C "$programma" | grep -E ' gridolo::(Form1|Modulo1|RiproduttoreCanberra|Etichetta)::'; then
    echo "$programma holds code of the window or the sound" >&2
    esito=1
  fi
done
exit $esito
