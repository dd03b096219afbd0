#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with broken folders seen by it alone: a read-only one holding an old
# booklet, a tiny disk that fills at once, and, for root, a disk that takes every write
# but fails when the data is flushed to it (its blocks lie in a file on a tiny disk).
# Their places are in GRIDOLO_TEST_SOLA_LETTURA, GRIDOLO_TEST_DISCO_PIENO and
# GRIDOLO_TEST_SCARICO_GUASTO; the last is unset when the disk could not be made.
# usage: con_cartelle_guaste.sh COMMAND...
set -euo pipefail
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
mkdir "$base/sola-lettura" "$base/disco-pieno" "$base/scarico-guasto" "$base/sotto"
echo "vecchio libretto" >"$base/sola-lettura/schede-gridolo.pdf"
export GRIDOLO_TEST_SOLA_LETTURA=$base/sola-lettura GRIDOLO_TEST_DISCO_PIENO=$base/disco-pieno
export GRIDOLO_TEST_SCARICO_GUASTO=$base/scarico-guasto
# Without root, a user namespace of one's own may still mount, but attach no loop device.
[[ $(id -u) -eq 0 ]] || utente=(--map-root-user)
unshare --mount --propagation private "${utente[@]}" -- sh -c '
  sotto=$1
  shift
  mount --bind -o ro "$GRIDOLO_TEST_SOLA_LETTURA" "$GRIDOLO_TEST_SOLA_LETTURA" &&
  mount -t tmpfs -o size=64k tmpfs "$GRIDOLO_TEST_DISCO_PIENO" || exit 1
  # 16 MiB that the file system thinks it has, 160 KiB that are really there.
  immagine=$sotto/disco.img
  mount -t tmpfs -o size=256k tmpfs "$sotto" 2>/dev/null &&
    truncate -s 16m "$immagine" && mkfs.ext2 -q -F "$immagine" &&
    mount -o loop,errors=continue "$immagine" "$GRIDOLO_TEST_SCARICO_GUASTO" 2>/dev/null ||
    unset GRIDOLO_TEST_SCARICO_GUASTO
  exec "$@"' sh "$base/sotto" "$@"
