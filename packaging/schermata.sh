#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes packaging/screenshot.png from the real window in a turn: covers on the board.
# A private X server without a window manager keeps the window at its design size.
# usage: packaging/schermata.sh PROGRAM
set -euo pipefail
programma=$(realpath "$1")
cd "$(dirname "$0")/.."
source scripts/aspetta.sh

schermo=:${GRIDOLO_SCHERMATA_DISPLAY:-89}
Xvfb "$schermo" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$schermo
aspetta 10 xdpyinfo
"$programma" >/dev/null 2>&1 &
gioco=$!
trap 'kill "$gioco" "$xvfb"; wait "$gioco" "$xvfb" 2>/dev/null || true' EXIT

finestra() { xdotool search --onlyvisible --pid "$gioco" --name '^Gridolo facile$' | head -n1 | grep .; }
aspetta 15 finestra
fin=$(finestra)
# The focus starts in the number box; Tab twice reaches NUOVO past the disabled INVIO.
xdotool windowfocus --sync "$fin" key --window "$fin" --delay 100 Tab Tab space
sleep 1
import -window "$fin" -strip packaging/screenshot.png
echo "packaging/screenshot.png: $(identify -format '%wx%h' packaging/screenshot.png)"
