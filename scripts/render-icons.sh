#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the window icon at the PNG sizes of the hicolor icon theme:
#   render-icons.sh ICON.svg OUTPUT_DIR NAME   writes OUTPUT_DIR/<N>x<N>/apps/NAME.png
set -euo pipefail
[[ $# -eq 3 ]] || { echo "usage: $0 ICON.svg OUTPUT_DIR NAME" >&2; exit 2; }
svg=$1 uscita=$2 nome=$3

for lato in 16 22 24 32 48 64 128 256; do
  cartella="$uscita/${lato}x${lato}/apps"
  mkdir -p "$cartella"
  rsvg-convert --width "$lato" --height "$lato" --output "$cartella/$nome.png" "$svg"
done
