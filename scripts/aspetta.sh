# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Waiting helper shared by the test scripts.
# shellcheck shell=bash

aspetta() { # aspetta SECONDS COMMAND...: retries COMMAND until it succeeds
  local fine=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < fine)) || return 1
    sleep 0.1
  done
}
