#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/web.sh refuses what it cannot do before any build, saying why in a line of its
# own: options that mean nothing together, a port that something else holds, a file where
# the folder should be.
# usage: opzioni_test.sh WEB_SH
set -euo pipefail
web=$1
lavoro=$(mktemp -d)
occupante=
fine() {
  [[ -z "$occupante" ]] || kill "$occupante" 2>/dev/null || true
  rm -rf "$lavoro"
}
trap fine EXIT
sbaglio() { echo "FAIL: $*" >&2; exit 1; }

# A port in use, as by another site.
coproc OCCUPA { exec python3 -c '
import socket, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen()
print(s.getsockname()[1], flush=True)
time.sleep(600)'; }
occupante=$OCCUPA_PID
read -r occupata <&"${OCCUPA[0]}"
echo "appunti" > "$lavoro/file"

# ARGUMENTS | EXIT STATUS | WHAT THE MESSAGE SAYS
while IFS='|' read -r argomenti stato detto; do
  eval "argomenti=($argomenti)"
  ottenuto=0
  uscita=$("$web" "${argomenti[@]}" 2>&1) || ottenuto=$?
  caso="web.sh ${argomenti[*]}"
  [[ $ottenuto -eq $stato ]] || sbaglio "$caso: exit status $ottenuto, not $stato: $uscita"
  [[ $uscita == *"$detto"* ]] || sbaglio "$caso: no \"$detto\" in: $uscita"
  [[ $uscita != *Traceback* && $uscita != *"web page in"* ]] || sbaglio "$caso went on: $uscita"
  [[ $(wc -l <<<"$uscita") -eq 1 ]] || sbaglio "$caso: more than its one line: $uscita"
done <<FINE
--build "$lavoro/pagina" --port 8081|2|--port serves the page, which --build does not
--port 8081 --build "$lavoro/pagina"|2|--port serves the page, which --build does not
--build "$lavoro/pagina" --server nginx|2|--server serves the page, which --build does not
--regole "$lavoro/regole"|2|--regole writes the rules of a page that --build writes
--port $occupata|1|port $occupata of 127.0.0.1 cannot be served (Address already in use)
--server nginx --port $occupata|1|port $occupata of 127.0.0.1 cannot be served
--server apache --port $occupata|1|port $occupata of 127.0.0.1 cannot be served
--build "$lavoro/file"|1|$lavoro/file is a file, not a folder: nothing was changed
FINE
[[ ! -e "$lavoro/pagina" && ! -e "$lavoro/regole" ]] || sbaglio "a folder was written"
echo ok
