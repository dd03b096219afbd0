#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts the game; the booklet tool gridolo-schede and the manual pages
# are built beside it, in build/default.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build run
cmake --preset default -DGRIDOLO_BUILD_TESTS=OFF -DGRIDOLO_BUILD_BENCH=OFF >/dev/null
cmake --build --preset default --parallel "$(nproc)" \
  --target gridolo gridolo-schede gridolo_manuale
exec build/default/bin/gridolo
