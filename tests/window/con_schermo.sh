#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on an X server of its own with a screen of the size given, under a
# window manager (full screen and maximizing need one), and stops both after it.
# usage: con_schermo.sh WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
set -u
dimensione=$1
shift
cartella=$(mktemp -d)
fermati() {
  [[ -n ${wm:-} ]] && kill "$wm" 2>/dev/null
  [[ -n ${x:-} ]] && kill "$x" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$cartella"
}
trap fermati EXIT
# The server picks a free display and writes its number: no clash with other servers.
Xvfb -displayfd 3 -screen 0 "${dimensione}x24" -nolisten tcp 3>"$cartella/schermo" \
  2>"$cartella/xvfb.log" &
x=$!
for _ in $(seq 100); do
  [[ -s "$cartella/schermo" ]] && break
  sleep 0.1
done
[[ -s "$cartella/schermo" ]] || { echo "Xvfb did not start" >&2; cat "$cartella/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$cartella/schermo")
HOME="$cartella" jwm >"$cartella/jwm.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"
