#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the cue files (files/sounds) and the built-in alert (sound/risorse) with sox.
# Soft timbres and gentle envelopes: the players are young children.
# Output is 16-bit PCM mono at 22050 Hz; sox -R keeps every run byte-identical.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v sox >/dev/null || scripts/install-deps.sh test

suoni=files/sounds
mkdir -p "$suoni/bene" "$suoni/male" sound/risorse
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

genera() { sox -R -n -r 22050 -b 16 -c 1 "$@"; }

# nota FILE SECONDS FREQ...: a plucked, music-box note; several FREQs sound together.
nota() {
  local file=$1 durata=$2 f; shift 2
  local voci=(synth "$durata" pluck "$1"); shift
  for f in "$@"; do voci+=(synth "$durata" pluck mix "$f"); done
  genera "$file" "${voci[@]}" fade h 0.005 "$durata" "$(awk "BEGIN{print $durata * 0.6}")" \
    lowpass 4000
}

# dolce FILE SECONDS FROM[-TO]: a soft sine that may glide, slow to start and to end.
dolce() {
  genera "$1" synth "$2" sine "$3" fade h 0.04 "$2" "$(awk "BEGIN{print $2 * 0.5}")"
}

# melodia OUT VOLUME NOTE...: joins the notes one after the other. The silent tail is there
# because Qt stops the stream before the last ~0.2 s of a sound have been heard.
melodia() {
  local out=$1 volume=$2; shift 2
  sox -R "$@" "$out" norm "$volume" pad 0 0.25
}

n() { echo "$lavoro/$1.wav"; }

# New turn: a hollow wooden knock, a pitched click under a fast-fading body.
genera "$(n corpo)" synth 0.16 sine 620 synth 0.16 sine mix 1240 fade l 0.002 0.16 0.155 lowpass 2500
genera "$(n click)" synth 0.02 brownnoise fade l 0.001 0.02 0.019 highpass 800
sox -R -m "$(n corpo)" "$(n click)" "$(n knock)"
melodia "$suoni/legno.wav" -3 "$(n knock)"

# Right answers: five rising, major-key figures.
nota "$(n c5)" 0.14 C5; nota "$(n e5)" 0.14 E5; nota "$(n g5)" 0.14 G5
nota "$(n c6)" 0.5 C6 E6
melodia "$suoni/bene/bene1.wav" -4 "$(n c5)" "$(n e5)" "$(n g5)" "$(n c6)"

nota "$(n g5c)" 0.12 G5; nota "$(n c6l)" 0.7 C6 G6
melodia "$suoni/bene/bene2.wav" -4 "$(n g5c)" "$(n c6l)"

for s in D5 E5 F5 G5 A5 B5; do nota "$(n "s$s")" 0.08 "$s"; done
nota "$(n sC6)" 0.45 C6 E6 G6
melodia "$suoni/bene/bene3.wav" -4 "$(n sD5)" "$(n sE5)" "$(n sF5)" "$(n sG5)" "$(n sA5)" \
  "$(n sB5)" "$(n sC6)"

nota "$(n f5)" 0.16 F5 A5; nota "$(n f5b)" 0.16 F5 A5; nota "$(n c6f)" 0.6 C6 F6 A6
melodia "$suoni/bene/bene4.wav" -4 "$(n f5)" "$(n f5b)" "$(n c6f)"

nota "$(n d5)" 0.12 D5; nota "$(n fs5)" 0.12 F#5; nota "$(n a5)" 0.12 A5
nota "$(n fs5b)" 0.12 F#5; nota "$(n d6)" 0.55 D6 F#6 A6
melodia "$suoni/bene/bene5.wav" -4 "$(n d5)" "$(n fs5)" "$(n a5)" "$(n fs5b)" "$(n d6)"

# Wrong answers: five soft, falling "try again" figures, quieter than the cheers.
dolce "$(n m1a)" 0.3 G4; dolce "$(n m1b)" 0.5 E4
melodia "$suoni/male/sbaglio1.wav" -8 "$(n m1a)" "$(n m1b)"

dolce "$(n m2)" 0.7 500-250
melodia "$suoni/male/sbaglio2.wav" -8 "$(n m2)"

dolce "$(n m3a)" 0.25 A4; dolce "$(n m3b)" 0.25 F4; dolce "$(n m3c)" 0.5 D4
melodia "$suoni/male/sbaglio3.wav" -8 "$(n m3a)" "$(n m3b)" "$(n m3c)"

dolce "$(n m4a)" 0.2 E4; dolce "$(n m4b)" 0.2 E4; dolce "$(n m4c)" 0.55 C4
melodia "$suoni/male/sbaglio4.wav" -8 "$(n m4a)" "$(n m4b)" "$(n m4c)"

genera "$(n m5)" synth 0.8 sine 330-220 tremolo 6 40 fade h 0.05 0.8 0.4
melodia "$suoni/male/sbaglio5.wav" -8 "$(n m5)"

# The built-in alert: a two-tone chime, distinct from every cue.
genera "$(n avviso)" synth 0.4 sine 880 synth 0.4 sine mix 1320 fade q 0.005 0.4 0.3
melodia sound/risorse/avviso.wav -6 "$(n avviso)"
