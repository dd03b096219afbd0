#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves a built page folder on 127.0.0.1:PORT through Debian's nginx or Apache with the
# rules the build wrote into it, in the foreground, from a scratch folder of its own: the
# machine's own sites and settings are neither used nor changed. Ctrl+C (or SIGTERM) stops
# the server and removes the scratch folder.
# usage: scripts/servi-pagina.sh nginx|apache [PORT PAGE_FOLDER]
# With the server alone it only checks that the server is installed.
set -euo pipefail
[[ $# -eq 1 || $# -eq 3 ]] || { echo "usage: $0 nginx|apache [PORT PAGE_FOLDER]" >&2; exit 2; }
server=$1
export PATH="$PATH:/usr/sbin:/sbin"

case "$server" in
  nginx) programma=nginx pacchetto=nginx regole=.nginx.conf ;;
  apache) programma=apache2 pacchetto=apache2 regole=.htaccess ;;
  *) echo "$0: no such server: $server (nginx or apache)" >&2; exit 2 ;;
esac
command -v "$programma" >/dev/null ||
  { echo "$server is not installed: install it with \"sudo apt install $pacchetto\"" >&2; exit 1; }
[[ $# -eq 3 ]] || exit 0
porta=$2 pagina=$(realpath -- "$3")
[[ -f "$pagina/$regole" ]] ||
  { echo "$pagina has no $regole: build it with scripts/web.sh --build" >&2; exit 1; }

lavoro=$(mktemp -d)
figlio=
ferma() {
  [[ -n "$figlio" ]] && kill -TERM "$figlio" 2>/dev/null && wait "$figlio" 2>/dev/null
  rm -rf "$lavoro"
}
trap ferma EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [[ $server == nginx ]]; then
  cat >"$lavoro/nginx.conf" <<FINE
daemon off;
worker_processes 1;
pid $lavoro/nginx.pid;
error_log stderr;
events { worker_connections 64; }
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log off;
    client_body_temp_path $lavoro/body;
    proxy_temp_path $lavoro/proxy;
    fastcgi_temp_path $lavoro/fastcgi;
    uwsgi_temp_path $lavoro/uwsgi;
    scgi_temp_path $lavoro/scgi;
    server {
        listen 127.0.0.1:$porta;
        root $pagina;
        include $pagina/.nginx.conf;
    }
}
FINE
  nginx -c "$lavoro/nginx.conf" -p "$lavoro" -e stderr &
else
  moduli=/usr/lib/apache2/modules
  {
    echo "ServerRoot $lavoro"
    echo "ServerName 127.0.0.1"
    echo "Listen 127.0.0.1:$porta"
    echo "PidFile $lavoro/apache.pid"
    echo "DefaultRuntimeDir $lavoro"
    echo "Mutex file:$lavoro default"
    echo "ErrorLog /dev/stderr"
    echo "LogLevel warn"
    # Started as root, its workers take Debian's web server user.
    [[ $(id -u) -ne 0 ]] || echo "User www-data"$'\n'"Group www-data"
    for modulo in mpm_event authz_core dir mime headers alias filter deflate brotli; do
      echo "LoadModule ${modulo}_module $moduli/mod_$modulo.so"
    done
    echo "TypesConfig /etc/mime.types"
    echo "DocumentRoot $pagina"
    echo "<Directory />"
    echo "    Require all denied"
    echo "    AllowOverride None"
    echo "</Directory>"
    # As a shared host reads it: the .htaccess needs no more than FileInfo.
    echo "<Directory $pagina>"
    echo "    Require all granted"
    echo "    AllowOverride FileInfo"
    echo "</Directory>"
  } >"$lavoro/apache.conf"
  apache2 -f "$lavoro/apache.conf" -DFOREGROUND &
fi
figlio=$!
wait "$figlio"
