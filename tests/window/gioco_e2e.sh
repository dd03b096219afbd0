#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real program in the X server of $DISPLAY: the window must map maximized, and
# clicks on NUOVO and INVIO and typed keys must change what it shows.
# Closing the window must end the program cleanly.
# Usage: gioco_e2e.sh PROGRAM [FOLDER FOR THE SCREENSHOTS]
set -euo pipefail

gioco=$1
[[ -n "${DISPLAY:-}" ]] || { echo "SKIP: DISPLAY is not set, no X server to play in"; exit 77; }
foto=${2:-$(mktemp -d)}
mkdir -p "$foto"

# The user's locale decides how the typed number is read: Italian takes "7,0".
LANG=it_IT.UTF-8 "$gioco" &
pid=$!
trap 'if kill "$pid" 2>/dev/null; then wait "$pid" || true; fi' EXIT

fallisci() { echo "FAIL: $*; screenshots in $foto" >&2; exit 1; }

# shellcheck source=SCRIPTDIR/../../scripts/aspetta.sh
source "$(dirname "$0")/../../scripts/aspetta.sh"

finestra() { xdotool search --onlyvisible --name "^$1\$" | head -1 | grep .; }
massimizzata() { xprop -id "$fin" _NET_WM_STATE | grep MAXIMIZED_VERT | grep -q MAXIMIZED_HORZ; }

scatta() { import -window root "$foto/$1.png"; }

# Mean brightness of a rectangle of the client area in the last screenshot: 1 is all white.
chiarezza() { # chiarezza SHOT X Y WIDTH HEIGHT
  convert "$foto/$1.png" -crop "${4}x${5}+$((cx + $2))+$((cy + $3))" +repage \
    -colorspace Gray -format '%[fx:mean]' info:
}
bianco() { [[ $(chiarezza "$@") == 1 ]]; }
segnato() { ! bianco "$@"; }
clicca() { xdotool mousemove $((cx + $1)) $((cy + $2)) click 1; }

# Places in client pixels: score and legend texts, the blot's start, nuovo and INVIO.
punteggio=(592 40 140 41)
legenda=(480 408 260 90)
macchia=(408 400 49 32)
feedback=(400 432 177 41)

aspetta 15 finestra "Gridolo facile" || fallisci "the window did not map"
fin=$(finestra "Gridolo facile")
aspetta 5 massimizzata || fallisci "the window is not maximized: $(xprop -id "$fin" _NET_WM_STATE)"

read -r cx top larga < <(xwininfo -id "$fin" | awk '/Absolute upper-left X/ {x = $NF}
  /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} END {print x, y, w}')
schermo=$(xwininfo -root | awk '/Width:/ {print $NF}')
((larga * 10 > schermo * 9)) || fallisci "window $larga px wide on a $schermo px screen"

sleep 0.5
scatta avvio
# The client area starts at the first white row below the menu bar.
cy=$top
until [[ $(convert "$foto/avvio.png" -crop "1x1+$((cx + 2))+$cy" -format '%[hex:p{0,0}]' info:) == FFFFFF* ]]; do
  ((cy - top < 80)) || fallisci "no white client area below the menu bar"
  cy=$((cy + 1))
done
bianco avvio "${punteggio[@]}" || fallisci "the score shows before any answer"
segnato avvio "${legenda[@]}" || fallisci "no legend at start-up"
segnato avvio "${macchia[@]}" || fallisci "no blot beside its legend"

legendaVuota() { scatta turno && bianco turno "${legenda[@]}"; }
nessunAvviso() { ! finestra "Gridolo"; }
punteggioMostrato() { scatta risposta && segnato risposta "${punteggio[@]}"; }

clicca $((448 + 130)) $((192 + 70)) # nuovo
aspetta 5 legendaVuota || fallisci "the new turn did not clear the legend"
bianco turno "${macchia[@]}" || fallisci "the blot did not leave the legend"

xdotool type --delay 40 "tre" # Text1 has the focus after a new turn
clicca $((88 + 100)) $((400 + 60)) # INVIO
aspetta 5 finestra "Gridolo" || fallisci "no message box for a word"
scatta avviso
xdotool key Return
aspetta 5 nessunAvviso || fallisci "the message box did not close"
scatta dopoAvviso
bianco dopoAvviso "${punteggio[@]}" || fallisci "a word changed the score"

clicca 88 352 # Text1
xdotool key ctrl+a
xdotool type --delay 40 "7,0"
clicca $((88 + 100)) $((400 + 60))
aspetta 5 punteggioMostrato || fallisci "the answer did not show a score"
segnato risposta "${feedback[@]}" || fallisci "no Bravo! or Riprova! after the answer"
finito() { ! kill -0 "$pid"; }
xdotool key alt+F4 # the window manager closes the window
aspetta 10 finito || fallisci "closing the window did not end the program"
esito=0
wait "$pid" || esito=$?
((esito == 0)) || fallisci "the program ended with status $esito"
echo "PASS: maximized, ${larga} px wide; turn, message box and answer shown; screenshots in $foto"
