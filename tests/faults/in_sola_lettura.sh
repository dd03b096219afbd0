#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a folder mounted read-only over itself, seen by that command alone.
# usage: in_sola_lettura.sh FOLDER COMMAND...
set -euo pipefail
cartella=$1
shift
# Without root, a user namespace of one's own may still mount.
[[ $(id -u) -eq 0 ]] || utente=(--map-root-user)
exec unshare --mount --propagation private "${utente[@]}" -- sh -c \
  'mount --bind -o ro "$0" "$0" && exec "$@"' "$cartella" "$@"
