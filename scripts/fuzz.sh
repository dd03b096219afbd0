#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each for a bounded time (default 60 s)
# from a copy of its seed corpus. Any crash, hang, leak or failed property fails.
set -euo pipefail
cd "$(dirname "$0")/.."
secondi=${1:-60}
scripts/install-deps.sh build fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)"

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
cp tests/fuzz/corpus/* "$lavoro/"
# Findings land in the work folder too, so a clean checkout stays clean.
build/fuzz/bin/fuzz_leggiNumero -max_total_time="$secondi" -timeout=5 -max_len=256 \
  -print_final_stats=1 -artifact_prefix="$lavoro/" "$lavoro" 2>"$lavoro/log" || {
  tail -40 "$lavoro/log" >&2
  echo "fuzz_leggiNumero: FAILED" >&2
  exit 1
}
grep -E '^stat::number_of_executed_units' "$lavoro/log" | sed 's/^/fuzz_leggiNumero: /'
