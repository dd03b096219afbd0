#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/web.sh --server on a machine without that server says which package to install,
# before any build. The servers are hidden in a mount namespace of the test's own, which
# needs root: otherwise the test is skipped.
# usage: senza_server_test.sh WEB_SH
set -euo pipefail
web=$1
if [[ $(id -u) -ne 0 ]] || ! unshare --mount true 2>/dev/null; then
  echo "needs root for a mount namespace: skipped"
  exit 77
fi
export WEB="$web"
exec unshare --mount bash -c '
  set -euo pipefail
  mount -t tmpfs nessuno /usr/sbin
  for server in nginx:nginx apache:apache2; do
    if uscita=$("$WEB" --server "${server%:*}" 2>&1); then
      echo "FAIL: --server ${server%:*} went on without the server" >&2; exit 1
    fi
    atteso="install it with \"sudo apt install ${server#*:}\""
    [[ $uscita == *"$atteso"* ]] || { echo "FAIL: no \"$atteso\" in: $uscita" >&2; exit 1; }
    [[ $uscita != *"web page in"* ]] || { echo "FAIL: built before checking" >&2; exit 1; }
  done
  echo ok'
