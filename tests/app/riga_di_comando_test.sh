#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's command line answers as a command-line program does: help and version on
# standard output with status 0, and with no display at all; a mistake in one line on
# standard error with status 2, before any window opens.
# usage: riga_di_comando_test.sh GRIDOLO VERSION
set -u
gioco=$1
versione=$2
esito=0
# arguments | status | stream | what the stream must hold (a grep pattern)
while IFS='|' read -r argomenti stato flusso atteso; do
  uscita=$(mktemp) errori=$(mktemp)
  # No display: help and version must not need one, and a mistake must be told before
  # the window would be.
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 20 "$gioco" $argomenti \
    >"$uscita" 2>"$errori"
  avuto=$?
  [[ $flusso == out ]] && letto=$uscita || letto=$errori
  if [[ $avuto != "$stato" ]] || ! grep -qE -- "$atteso" "$letto"; then
    echo "gridolo $argomenti: status $avuto (wanted $stato), $flusso:" >&2
    cat "$letto" >&2
    esito=1
  fi
  rm -f "$uscita" "$errori"
done <<TABELLA
--help|0|out|^Uso: gridolo \[opzioni\]$
-h|0|out|^  --muto +Parte senza suoni
--version|0|out|^gridolo $versione$
-v --muto|0|out|^gridolo $versione$
--sonoro|2|err|^gridolo: opzione sconosciuta --sonoro \(--help le elenca tutte\)$
--muto pippo|2|err|^gridolo: argomento inatteso "pippo"$
--help|0|out|^ +quarta: numeri fino a 999, addizioni e sottrazioni$
--livello sesta|2|err|^gridolo: --livello vuole uno di prima, seconda, terza, quarta, quinta, non "sesta"$
--livello Terza --muto|2|err|^gridolo: --livello vuole uno di .*, non "Terza"$
TABELLA
exit $esito
