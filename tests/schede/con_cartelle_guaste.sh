#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with two broken folders seen by it alone: a read-only one holding an old
# booklet, and a tiny disk that fills at once. Their places are in
# GRIDOLO_TEST_SOLA_LETTURA and GRIDOLO_TEST_DISCO_PIENO.
# usage: con_cartelle_guaste.sh COMMAND...
set -euo pipefail
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
mkdir "$base/sola-lettura" "$base/disco-pieno"
echo "vecchio libretto" >"$base/sola-lettura/schede-gridolo.pdf"
export GRIDOLO_TEST_SOLA_LETTURA=$base/sola-lettura GRIDOLO_TEST_DISCO_PIENO=$base/disco-pieno
# Without root, a user namespace of one's own may still mount.
[[ $(id -u) -eq 0 ]] || utente=(--map-root-user)
unshare --mount --propagation private "${utente[@]}" -- sh -c '
  mount --bind -o ro "$GRIDOLO_TEST_SOLA_LETTURA" "$GRIDOLO_TEST_SOLA_LETTURA" &&
  mount -t tmpfs -o size=64k tmpfs "$GRIDOLO_TEST_DISCO_PIENO" && exec "$@"' sh "$@"
