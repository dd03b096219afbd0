#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the cue latency, the playback layer's costs and its memory over many cues on a
# private sound server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build test

source scripts/test-services.sh
trap stop_services EXIT

# The latency benchmark listens with the sound tests' monitor, so it needs the tests too.
cmake --preset default -DGRIDOLO_BUILD_TESTS=ON -DGRIDOLO_BUILD_BENCH=ON >/dev/null
cmake --build --preset default --parallel "$(nproc)" --target bench_latenza_suono \
  bench_memoria_suono
start_pulse
build/default/bin/bench_latenza_suono
build/default/bin/bench_memoria_suono 4000
