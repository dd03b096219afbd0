#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test against real parts, then prints a summary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build run test web
# A machine may have Node.js from elsewhere than Debian: then it is used as it is.
command -v npm >/dev/null || scripts/install-deps.sh npm
# The page's test tools, at the versions of their lock file.
npm ci --prefix tests/web/strumenti --no-audit --no-fund --loglevel=error >/dev/null
scripts/fuzz.sh 60
# The package and the web page built twice, apart, give the same bytes; the builds come
# from the last commit, so only a checkout has them.
if git rev-parse --verify -q HEAD >/dev/null; then
  scripts/riproducibile.sh
else
  echo "Not a git checkout: the two-build comparison is skipped" >&2
fi

source scripts/test-services.sh
trap stop_services EXIT

cmake --preset ci -DGRIDOLO_BUILD_TESTS=ON -DGRIDOLO_BUILD_BENCH=ON >/dev/null
cmake --build --preset ci --parallel "$(nproc)"
# The same suite again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
cmake --preset asan -DGRIDOLO_BUILD_TESTS=ON >/dev/null
cmake --build --preset asan --parallel "$(nproc)"

start_x
start_pulse
start_cups

# The browser tests run the page's own scripts and WebAssembly, built alike in both: once.
ctest --preset asan --parallel "$(nproc)" --label-exclude navigatore
ctest --preset ci --parallel "$(nproc)"
