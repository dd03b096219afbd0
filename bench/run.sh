#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up, memory and response of the game against a bare Qt Widgets program with one
# label, built in the same tree and measured in the same run, and the booklet tool writing
# 1,000 boards; prints one table, then each level's board from the engine alone.
# Uses the X server of DISPLAY if set, otherwise starts its own. The sound server (stopped
# for one measure) and the print queue (printed on) are its own, or a test run's when
# GRIDOLO_TEST_PULSE_PID and GRIDOLO_TEST_PDF_DIR name them; never the desktop's. The zoom
# and full screen are measured on an X server of their own with a classroom board's
# 1920 x 1080 screen.
# usage: bench/run.sh [START-UP RUNS, default 21]
set -euo pipefail
cd "$(dirname "$0")/.."
giri=${1:-21}
scripts/install-deps.sh build run test

cmake --preset default -DGRIDOLO_BUILD_BENCH=ON >/dev/null
cmake --build --preset default --parallel "$(nproc)" --target gridolo gridolo-schede bench_nudo bench_sonda \
  bench_livelli >/dev/null
bin=build/default/bin
sonda=$PWD/build/default/bench/libbench_sonda.so

source scripts/test-services.sh
trap stop_services EXIT
[[ -n ${DISPLAY:-} ]] || start_x
[[ -n ${GRIDOLO_TEST_PULSE_PID:-} ]] || start_pulse
[[ -n ${GRIDOLO_TEST_PDF_DIR:-} ]] || start_cups

# misura MODE PROGRAM: the probe's "name value" lines for one run of PROGRAM
misura() {
  GRIDOLO_SONDA=$1 LD_PRELOAD=$sonda GRIDOLO_T0=$EPOCHREALTIME env -u QT_QPA_PLATFORM "$2"
}
valore() { awk -v n="$1" '$1 == n {print $2}'; }
mediana() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

: >"$cartella_servizi/avvio_gioco"
: >"$cartella_servizi/avvio_nudo"
for ((i = 0; i < giri; i++)); do # interleaved, so both see the same machine
  misura avvio "$bin/gridolo" | valore avvio_ms >>"$cartella_servizi/avvio_gioco"
  misura avvio "$bin/bench_nudo" | valore avvio_ms >>"$cartella_servizi/avvio_nudo"
done
avvio_gioco=$(mediana <"$cartella_servizi/avvio_gioco")
avvio_nudo=$(mediana <"$cartella_servizi/avvio_nudo")

# The booklet tool: a 1,000-board booklet to the finished file, and the run's peak memory.
libretto=$cartella_servizi/libretto.pdf
: >"$cartella_servizi/libretto_ms"
for ((i = 0; i < giri; i++)); do
  inizio=$EPOCHREALTIME
  /usr/bin/time -f %M -o "$cartella_servizi/libretto_kib" \
    "$bin/gridolo-schede" -n 1000 --seme "$i" -o "$libretto" --sovrascrivi >/dev/null
  awk -v a="$inizio" -v b="$EPOCHREALTIME" 'BEGIN {print (b - a) * 1000}' >>"$cartella_servizi/libretto_ms"
  cat "$cartella_servizi/libretto_kib" >>"$cartella_servizi/libretto_picchi"
done
libretto_ms=$(mediana <"$cartella_servizi/libretto_ms")
libretto_kib=$(sort -n "$cartella_servizi/libretto_picchi" | tail -n1)

memoria=$(misura memoria "$bin/gridolo")
picco_nudo=$(misura memoria "$bin/bench_nudo" | valore picco_kib)
risposta=$(misura risposta "$bin/gridolo")
# The same clicks with the sound server hung: stopped, it keeps its socket and never answers.
kill -STOP "$GRIDOLO_TEST_PULSE_PID"
risposta_fermo=$(misura risposta "$bin/gridolo" || true)
kill -CONT "$GRIDOLO_TEST_PULSE_PID"
lavagna=$(tests/window/con_schermo.sh 1920x1080 \
  env GRIDOLO_SONDA=lavagna LD_PRELOAD="$sonda" "$bin/gridolo" --muto)
stampa=
if [[ -n ${GRIDOLO_TEST_PDF_DIR:-} ]]; then # start_cups needs root
  stampa=$(misura stampa "$bin/gridolo")
fi

awk -v ag="$avvio_gioco" -v an="$avvio_nudo" -v giri="$giri" \
  -v p1="$(valore picco_kib_1000 <<<"$memoria")" -v pn="$picco_nudo" \
  -v r1="$(valore residente_kib_1000 <<<"$memoria")" \
  -v r2="$(valore residente_kib_10000 <<<"$memoria")" \
  -v r3="$(valore residente_kib_50000 <<<"$memoria")" \
  -v r4="$(valore residente_kib_100000 <<<"$memoria")" \
  -v h1="$(valore heap_kib_1000 <<<"$memoria")" -v h2="$(valore heap_kib_10000 <<<"$memoria")" \
  -v h3="$(valore heap_kib_50000 <<<"$memoria")" -v h4="$(valore heap_kib_100000 <<<"$memoria")" \
  -v n50="$(valore nuovo_p50_ms <<<"$risposta")" -v n99="$(valore nuovo_p99_ms <<<"$risposta")" \
  -v z50="$(valore zoom_p50_ms <<<"$lavagna")" -v z99="$(valore zoom_p99_ms <<<"$lavagna")" \
  -v e50="$(valore schermo_intero_p50_ms <<<"$lavagna")" \
  -v e99="$(valore schermo_intero_p99_ms <<<"$lavagna")" \
  -v l50="$(valore nuovo_schermo_intero_p50_ms <<<"$lavagna")" \
  -v l99="$(valore nuovo_schermo_intero_p99_ms <<<"$lavagna")" \
  -v i50="$(valore invio_p50_ms <<<"$risposta")" -v i99="$(valore invio_p99_ms <<<"$risposta")" \
  -v f50="$(valore nuovo_p50_ms <<<"$risposta_fermo")" \
  -v f99="$(valore nuovo_p99_ms <<<"$risposta_fermo")" \
  -v s50="$(valore stampa_p50_ms <<<"$stampa")" -v s99="$(valore stampa_p99_ms <<<"$stampa")" \
  -v q50="$(valore pagina_p50_ms <<<"$stampa")" -v q99="$(valore pagina_p99_ms <<<"$stampa")" \
  -v qm="$(valore pagine_mancate <<<"$stampa")" -v qa="$(valore avvisi <<<"$stampa")" \
  -v lm="$libretto_ms" -v lk="$libretto_kib" '
function riga(cosa, gioco, nudo, rapporto, obiettivo, esito) {
  printf "| %-46s | %10s | %10s | %7s | %-14s | %-4s |\n", cosa, gioco, nudo, rapporto, obiettivo, esito
}
function ok(c) { return c ? "ok" : "NO" }
function ms(v) { return v == "" ? "n/a" : sprintf("%.2f", v) }
BEGIN {
  riga("measure", "gridolo", "bare", "ratio", "goal", "met")
  riga("----------------------------------------------", "----------", "----------", "-------",
       "--------------", "----")
  riga(sprintf("start-up to first frame, median of %d (ms)", giri),
       sprintf("%.1f", ag), sprintf("%.1f", an), sprintf("%.2f", ag / an), "<= 1.15x", ok(ag / an <= 1.15))
  riga("peak resident memory after 1,000 turns (MiB)", sprintf("%.1f", p1 / 1024),
       sprintf("%.1f", pn / 1024), sprintf("%.2f", p1 / pn), "<= 1.3x", ok(p1 / pn <= 1.3))
  # The warm-up, then the stretch where growth must have stopped (see bench/sonda.cpp).
  riga("resident growth, turn 1,000 to 10,000 (KiB)", sprintf("%+d", r2 - r1), "", "", "warm-up", "")
  riga("resident growth, turn 10,000 to 50,000 (KiB)", sprintf("%+d", r3 - r2), "", "", "", "")
  riga("resident growth, turn 50,000 to 100,000 (KiB)", sprintf("%+d", r4 - r3), "", "", "< 32: stopped",
       ok(r4 - r3 < 32))
  riga("heap held, growth turn 1,000 to 10,000 (KiB)", sprintf("%+.1f", h2 - h1), "", "", "warm-up", "")
  riga("heap held, growth turn 10,000 to 50,000 (KiB)", sprintf("%+.1f", h3 - h2), "", "", "", "")
  riga("heap held, growth turn 50,000 to 100,000 (KiB)", sprintf("%+.1f", h4 - h3), "", "", "< 32: stopped",
       ok(h4 - h3 < 32))
  riga("nuovo click to repainted board, p50 (ms)", sprintf("%.2f", n50), "", "", "", "")
  riga("nuovo click to repainted board, p99 (ms)", sprintf("%.2f", n99), "", "", "< 16", ok(n99 < 16))
  riga("zoom step to repainted window, p50 (ms)", ms(z50), "", "", "", "")
  riga("zoom step to repainted window, p99 (ms)", ms(z99), "", "", "< 50", ok(z99 != "" && z99 < 50))
  riga("F11 to full-screen frame, 1920x1080, p50 (ms)", ms(e50), "", "", "", "")
  riga("F11 to full-screen frame, 1920x1080, p99 (ms)", ms(e99), "", "", "< 50",
       ok(e99 != "" && e99 < 50))
  riga("nuovo click, full screen 1920x1080, p50 (ms)", ms(l50), "", "", "", "")
  riga("nuovo click, full screen 1920x1080, p99 (ms)", ms(l99), "", "", "< 16",
       ok(l99 != "" && l99 < 16))
  riga("nuovo click, sound server stopped, p50 (ms)", ms(f50), "", "", "", "")
  riga("nuovo click, sound server stopped, p99 (ms)", ms(f99), "", "", "< 16", ok(f99 != "" && f99 < 16))
  riga("INVIO click to feedback text, p50 (ms)", sprintf("%.2f", i50), "", "", "", "")
  riga("INVIO click to feedback text, p99 (ms)", sprintf("%.2f", i99), "", "", "< 16", ok(i99 < 16))
  riga("Alt+S to the window back, p50 (ms)", ms(s50), "", "", "", "")
  riga("Alt+S to the window back, p99 (ms)", ms(s99), "", "", "< 50", ok(s99 != "" && s99 < 50))
  riga("Alt+S to the page out of the queue, p50 (ms)", ms(q50), "", "", "", "")
  riga("Alt+S to the page out of the queue, p99 (ms)", ms(q99), "", "", "every page",
       ok(q99 != "" && qm == 0 && qa == 0))
  riga(sprintf("booklet of 1,000 boards, median of %d (ms)", giri), sprintf("%.0f", lm),
       "", "", "< 1000", ok(lm < 1000))
  riga("booklet of 1,000 boards, peak resident (MiB)", sprintf("%.1f", lk / 1024), "", "",
       "< 100", ok(lk / 1024 < 100))
}'

# Each level's board and a booklet's 1,000 boards, the engine alone; then the booklet tool
# writing them at each level, to the finished file.
echo
"$bin/bench_livelli"
echo
printf '| %-8s | %-34s | %-8s | %-4s |\n' level "booklet of 1,000, median of 5 (ms)" goal met
printf '|----------|------------------------------------|----------|------|\n'
for livello in prima seconda terza quarta quinta; do
  for ((i = 0; i < 5; i++)); do
    inizio=$EPOCHREALTIME
    "$bin/gridolo-schede" -n 1000 --livello "$livello" --seme "$i" -o "$libretto" --sovrascrivi >/dev/null
    awk -v a="$inizio" -v b="$EPOCHREALTIME" 'BEGIN {print (b - a) * 1000}'
  done | mediana | awk -v l="$livello" '{printf "| %-8s | %34.0f | %-8s | %-4s |\n", l, $1, "< 300", $1 < 300 ? "ok" : "NO"}'
done
