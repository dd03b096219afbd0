#!/usr/bin/env bash
# Measures the cue latency and the playback layer's costs on a private sound server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build test

source scripts/test-services.sh
trap stop_services EXIT

cmake --preset default >/dev/null
cmake --build --preset default --parallel "$(nproc)" --target bench_latenza_suono
start_pulse
build/default/bin/bench_latenza_suono
