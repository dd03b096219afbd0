# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Real parts for the tests, sourced by scripts/test.sh. Each start_* exports what the
# tests need to reach its service and records the pid so stop_services ends exactly it.
# shellcheck shell=bash

pids_servizi=()
cartella_servizi=$(mktemp -d)
chmod 700 "$cartella_servizi"

source "$(dirname "${BASH_SOURCE[0]}")/aspetta.sh"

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
    -L module-native-protocol-unix -L module-cli-protocol-unix \
    -L "module-null-sink sink_name=test_sink norewinds=1" >"$cartella_servizi/pulse.log" 2>&1 &
  pids_servizi+=($!)
  # The hung-server tests stop it with SIGSTOP and resume it.
  export GRIDOLO_TEST_PULSE_PID=$!
  aspetta 10 pactl info || { echo "PulseAudio did not start" >&2; return 1; }
  pactl set-default-sink test_sink
  export GRIDOLO_TEST_SINK=test_sink
}

# A private print server with a cups-pdf queue as the default printer: its own config,
# spool and socket, so the machine's own CUPS is neither used nor changed.
start_cups() {
  if [[ $(id -u) -ne 0 ]]; then
    echo "start_cups: cups-pdf needs root; the print tests will be skipped" >&2
    return 0
  fi
  local cups="$cartella_servizi/cups"
  mkdir -p "$cups"/{spool,cache,state,pdf}
  # Filters run as lp: they must reach the spool and write their temporary files.
  chmod 711 "$cartella_servizi"
  mkdir -m 1777 "$cups/tmp"
  cat >"$cups/cups-files.conf" <<EOF
ServerRoot $cups
RequestRoot $cups/spool
TempDir $cups/tmp
CacheDir $cups/cache
StateDir $cups/state
ErrorLog $cups/error_log
AccessLog $cups/access_log
PageLog $cups/page_log
Printcap $cups/printcap
SystemGroup root
EOF
  cat >"$cups/cupsd.conf" <<EOF
Listen $cups/cups.sock
Browsing No
WebInterface No
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  # cups-pdf only reads /etc/cups/cups-pdf.conf: this server alone sees a copy with
  # the output moved here (each file named after its job), bound over it in a mount
  # namespace of its own.
  sed -e "s|^Out .*|Out $cups/pdf|" -e '$a Label 1' /etc/cups/cups-pdf.conf >"$cups/cups-pdf.conf"
  unshare --mount --propagation private sh -c \
    "mount --bind '$cups/cups-pdf.conf' /etc/cups/cups-pdf.conf &&
     exec cupsd -f -c '$cups/cupsd.conf' -s '$cups/cups-files.conf'" \
    >"$cartella_servizi/cupsd.log" 2>&1 &
  pids_servizi+=($!)
  # unshare and sh exec into cupsd, so this is its pid, for the hung-server tests.
  export GRIDOLO_TEST_CUPSD_PID=$!
  export CUPS_SERVER="$cups/cups.sock"
  aspetta 10 sh -c 'lpstat -r | grep -q "is running"' ||
    { echo "cupsd did not start" >&2; return 1; }
  lpadmin -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
  lpadmin -d PDF
  export GRIDOLO_TEST_PDF_DIR="$cups/pdf"
}

stop_services() {
  local pid
  for ((i = ${#pids_servizi[@]} - 1; i >= 0; i--)); do
    pid=${pids_servizi[i]}
    # A stopped server would never see the kill: a test that died may have left one so.
    kill -CONT "$pid" 2>/dev/null
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  pids_servizi=()
  rm -rf "$cartella_servizi"
}
