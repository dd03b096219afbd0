# Real parts for the tests, sourced by scripts/test.sh. Each start_* exports what the
# tests need to reach its service and records the pid so stop_services ends exactly it.
# shellcheck shell=bash

pids_servizi=()
cartella_servizi=$(mktemp -d)
chmod 700 "$cartella_servizi"

aspetta() { # aspetta SECONDS COMMAND...: retries COMMAND until it succeeds
  local fine=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < fine)) || return 1
    sleep 0.1
  done
}

start_x() {
  local schermo=:${GRIDOLO_TEST_DISPLAY:-97}
  Xvfb "$schermo" -screen 0 1280x1024x24 -nolisten tcp >"$cartella_servizi/xvfb.log" 2>&1 &
  pids_servizi+=($!)
  export DISPLAY=$schermo
  aspetta 10 xdpyinfo || { echo "Xvfb did not start" >&2; return 1; }
  # Maximizing needs a window manager.
  HOME="$cartella_servizi" jwm >"$cartella_servizi/jwm.log" 2>&1 &
  pids_servizi+=($!)
  aspetta 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    { echo "jwm did not start" >&2; return 1; }
}

start_pulse() {
  export XDG_RUNTIME_DIR="$cartella_servizi/runtime"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L module-native-protocol-unix \
    -L "module-null-sink sink_name=test_sink norewinds=1" >"$cartella_servizi/pulse.log" 2>&1 &
  pids_servizi+=($!)
  aspetta 10 pactl info || { echo "PulseAudio did not start" >&2; return 1; }
  pactl set-default-sink test_sink
  export GRIDOLO_TEST_SINK=test_sink
}

stop_services() {
  local pid
  for ((i = ${#pids_servizi[@]} - 1; i >= 0; i--)); do
    pid=${pids_servizi[i]}
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  pids_servizi=()
  rm -rf "$cartella_servizi"
}
