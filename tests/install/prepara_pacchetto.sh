#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the finished build and unpacks it into a scratch root,
# the way dpkg would lay it out on a user's machine.
# usage: prepara_pacchetto.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 lavoro=$2

rm -rf "$lavoro"
mkdir -p "$lavoro/radice"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$lavoro" >"$lavoro/cpack.log" 2>&1 ||
  { cat "$lavoro/cpack.log"; exit 1; }
pacchetti=("$lavoro"/gridolo_*.deb)
[[ ${#pacchetti[@]} -eq 1 && -f ${pacchetti[0]} ]] ||
  { echo "expected exactly one gridolo_*.deb in $lavoro" >&2; exit 1; }
ln -sf "$(basename "${pacchetti[0]}")" "$lavoro/gridolo.deb"
dpkg-deb --extract "${pacchetti[0]}" "$lavoro/radice"
echo "unpacked ${pacchetti[0]##*/} into $lavoro/radice"
