#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs with apt whatever Debian packages are missing for the given needs:
#   build   compiler, CMake, Qt 6, GoogleTest, Google Benchmark, rsvg-convert for the icon sizes,
#           and for the Debian package dpkg-shlibdeps, scdoc for the manual pages, and reuse
#           with Python for the copyright file
#   run     what the game needs on a desktop (fonts, sound)
#   fuzz    clang and libFuzzer for the fuzz targets
#   web     emscripten and the MP3 encoder for the web page, and for the page's tests
#           Selenium with the three browser engines: Chromium and its driver, Firefox ESR
#           (driven by the npm tools), WebKitGTK's driver with the GTK bindings of the tests'
#           own WebKit browser
#   npm     Node.js and npm, for the web page's test tools pinned in tests/web/strumenti
#   test    the real X server, sound server and print queue the tests use, the
#           validators, package and licence checkers and file watcher of the install
#           tests, the AT-SPI bus, its Python bindings and the Orca screen reader for the
#           accessibility tests (with the locales' sources, for the Italian Orca speaks on
#           the page), mkfs.ext2 for the booklet's disk that fails on the flush,
#           GNU time for the booklet tool's benchmark, nginx and Apache (and brotli for
#           Python, curl and openssl for their HTTPS) for the web page's server tests, and
#           diffoscope to show where two builds differ
set -euo pipefail

declare -A pacchetti=(
  [build]="g++ cmake make libpcg-cpp-dev qt6-base-dev libfontconfig-dev qt6-multimedia-dev qt6-svg-dev libcanberra-dev libgtest-dev libgmock-dev libbenchmark-dev libxkbcommon-dev libcups2-dev librsvg2-bin dpkg-dev scdoc reuse python3"
  [run]="fonts-liberation2 qt6-qpa-plugins libqt6svg6 libcanberra0 libcanberra-pulse"
  [fuzz]="clang-14 libclang-rt-14-dev"
  [web]="emscripten node-acorn lame chromium chromium-driver python3-selenium firefox-esr webkit2gtk-driver python3-gi gir1.2-gtk-3.0 gir1.2-webkit2-4.1"
  [npm]="nodejs npm"
  [test]="time xvfb xauth xdotool wmctrl x11-utils imagemagick jwm pulseaudio pulseaudio-utils sox cups printer-driver-cups-pdf poppler-utils desktop-file-utils appstream lintian reuse inotify-tools at-spi2-core python3-pyatspi dbus orca locales nginx libnginx-mod-http-brotli-filter apache2 python3-brotli curl openssl diffoscope-minimal e2fsprogs"
)

voluti=()
for bisogno in "$@"; do
  [[ -n "${pacchetti[$bisogno]:-}" ]] || { echo "unknown need: $bisogno" >&2; exit 2; }
  for p in ${pacchetti[$bisogno]}; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || voluti+=("$p")
  done
done
[[ ${#voluti[@]} -eq 0 ]] && exit 0

echo "Installing: ${voluti[*]}"
come_root=()
[[ $(id -u) -eq 0 ]] || come_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another install may hold the lock: wait for it rather than fail.
attesa=(-o DPkg::Lock::Timeout=600)
"${come_root[@]}" apt-get "${attesa[@]}" update -qq
"${come_root[@]}" apt-get "${attesa[@]}" install -y -qq --no-install-recommends "${voluti[@]}"
