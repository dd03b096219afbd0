#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Each program given links neither Qt Widgets nor the sound library, nor holds the window's
# or the sound layer's code.
set -u
esito=0
for programma in "$@"; do
  if readelf -d "$programma" | grep NEEDED | grep -E 'Qt6Widgets|canberra'; then
    echo "$programma links a library of the window or the sound" >&2
    esito=1
  fi
  if nm -C "$programma" | grep -E ' gridolo::(Form1|Modulo1|RiproduttoreCanberra|Etichetta)::'; then
    echo "$programma holds code of the window or the sound" >&2
    esito=1
  fi
done
exit $esito
