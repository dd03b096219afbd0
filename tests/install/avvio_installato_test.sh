#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the unpacked game through its command in the path, as the menu does, on the
# X server of the tests. Checks that its window maps, that everything it loads is
# reachable from the package's declared dependencies, and that a new turn plays the
# cue file installed beside the executable.
# usage: avvio_installato_test.sh WORK_DIR
set -uo pipefail
lavoro=$1
radice=$lavoro/radice
if [[ -z ${DISPLAY:-} ]]; then
  echo "SKIP: no DISPLAY; scripts/test.sh starts the X server this test needs"
  exit 77
fi
source "$(dirname "$0")/../../scripts/aspetta.sh"
errori=0
sbaglio() { echo "FAIL: $*"; errori=$((errori + 1)); }
tmp=$(mktemp -d)
pids=()
finisci() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$tmp"
}
trap finisci EXIT

eseguibile=$(readlink -f "$radice/usr/bin/gridolo")
suoni=$(dirname "$eseguibile")/files/sounds
env -u QT_QPA_PLATFORM "$radice/usr/bin/gridolo" >"$tmp/gioco.log" 2>&1 &
gioco=$!
pids+=("$gioco")
finestra=$(timeout 30 xdotool search --sync --onlyvisible --pid "$gioco" --name '^Gridolo facile$' |
  head -n1)
if [[ -z $finestra ]]; then
  cat "$tmp/gioco.log"
  echo "FAIL: the installed game showed no window 'Gridolo facile'"
  exit 1
fi
[[ $(readlink "/proc/$gioco/exe") == "$eseguibile" ]] ||
  sbaglio "the running program is $(readlink "/proc/$gioco/exe"), not $eseguibile"
# Docks and task bars tie the window to its menu entry, and so to its icon, by class.
classe=$(sed -n 's/^StartupWMClass=//p' "$radice/usr/share/applications/"*.desktop)
xprop -id "$finestra" WM_CLASS | grep -q "\"$classe\"\$" ||
  sbaglio "window class $(xprop -id "$finestra" WM_CLASS), the menu entry expects '$classe'"

# Every system file the running game has mapped (libraries, Qt plugins, fonts) must
# belong to an essential package or to one that the package's dependencies bring in.
campo() { dpkg-deb --field "$lavoro/gridolo.deb" "$1"; }
richiesti=$({ campo Depends; echo ,; campo Recommends; } | tr ',|' '\n' | awk 'NF {print $1}')
# shellcheck disable=SC2086
apt-cache depends --recurse --installed --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances $richiesti | grep -v '^ ' >"$tmp/portati"
dpkg-query --show --showformat '${Package} ${Essential}\n' | awk '$2 == "yes" {print $1}' \
  >>"$tmp/portati"
awk '$6 ~ "^/(usr|lib)" {print $6}' "/proc/$gioco/maps" | sort -u >"$tmp/mappati"
# dpkg may know a file by its path before or after /usr was merged.
sed -e 'p' -e 's|^/usr/|/|p' -e 's|^/lib|/usr/lib|' "$tmp/mappati" |
  xargs dpkg-query --search 2>/dev/null | sed -n 's/^\([^:, ]*\)[^ ]* \(\/.*\)$/\2 \1/p' \
  >"$tmp/proprietari"
while read -r file; do
  pacchetto=$(awk -v a="$file" -v b="${file#/usr}" -v c="/usr$file" \
    '$1 == a || $1 == b || $1 == c {print $2; exit}' "$tmp/proprietari")
  if [[ -z $pacchetto ]]; then
    sbaglio "$file belongs to no package"
  elif ! grep -qx "$pacchetto" "$tmp/portati"; then
    sbaglio "$file comes from $pacchetto, which the package does not bring in"
  fi
done <"$tmp/mappati"

# A new turn from the keyboard: the focus starts in the number box, Tab passes the sign
# box and the still disabled INVIO, and lands on NUOVO.
inotifywait --monitor --recursive --event open --format '%w%f' "$suoni" >"$tmp/aperti" \
  2>"$tmp/inotify.log" &
pids+=($!)
aspetta 10 grep -q 'Watches established' "$tmp/inotify.log"
if [[ -n ${GRIDOLO_TEST_SINK:-} ]]; then
  parec --device="$GRIDOLO_TEST_SINK.monitor" --raw --rate=44100 --channels=1 --format=s16le \
    --latency-msec=50 >"$tmp/ascolto.raw" &
  pids+=($!)
  sleep 0.5
fi
xdotool windowactivate --sync "$finestra" key --delay 100 Tab Tab space
aspetta 5 grep -qx "$suoni/legno.wav" "$tmp/aperti" ||
  sbaglio "a new turn did not open the installed cue $suoni/legno.wav"
if [[ -n ${GRIDOLO_TEST_SINK:-} ]]; then
  sleep 1
  kill -INT "${pids[-1]}"
  wait "${pids[-1]}" 2>/dev/null
  ampiezza=$(sox -t raw -r 44100 -c 1 -e signed -b 16 "$tmp/ascolto.raw" -n stat 2>&1 |
    awk '/^Maximum amplitude/ {print $3}')
  awk -v a="${ampiezza:-0}" 'BEGIN {exit !(a > 0.05)}' ||
    sbaglio "nothing was heard on $GRIDOLO_TEST_SINK (peak ${ampiezza:-none})"
else
  echo "note: GRIDOLO_TEST_SINK is not set, so the sound itself is not listened to"
fi

((errori == 0)) && echo "the installed game started, found its cues and played one"
exit $((errori > 0))
