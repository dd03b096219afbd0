#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves a built page folder on 127.0.0.1:PORT through Debian's nginx or Apache, in the
# foreground, from a scratch folder of its own: the machine's own sites and settings are
# neither used nor changed. nginx and apache go through the shipped site files of
# web/servire (their folders and port changed to these), with the rules written for the
# page into the scratch folder; apache-condiviso reads the folder's .htaccess as a shared
# host does, with no more than AllowOverride FileInfo. With HTTPS_PORT, CERT and KEY, the
# site file's HTTPS blocks in place of its plain one: https:// on HTTPS_PORT with that
# certificate, and PORT redirecting there. Ctrl+C (or SIGTERM) stops the server and
# removes the scratch folder.
# usage: scripts/servi-pagina.sh nginx|apache|apache-condiviso [PORT PAGE_FOLDER
#                                                               [HTTPS_PORT CERT KEY]]
# With the server alone it only checks that the server is installed.
set -euo pipefail
uso="usage: $0 nginx|apache|apache-condiviso [PORT PAGE_FOLDER [HTTPS_PORT CERT KEY]]"
[[ $# -eq 1 || $# -eq 3 || ($# -eq 6 && $1 != apache-condiviso) ]] ||
  { echo "$uso" >&2; exit 2; }
server=$1
servire=$(cd "$(dirname "$0")/../web/servire" && pwd)
export PATH="$PATH:/usr/sbin:/sbin"

case "$server" in
  nginx) programma=nginx ;;
  apache|apache-condiviso) programma=apache2 ;;
  *) echo "$uso" >&2; exit 2 ;;
esac
command -v "$programma" >/dev/null || {
  echo "${server%-*} is not installed: install it with \"sudo apt install $programma\"" >&2
  exit 1
}
[[ $# -ge 3 ]] || exit 0
porta=$2 pagina=$(realpath -- "$3")
portaHttps=${4:-} certificato=${5:+$(realpath -- "$5")} chiave=${6:+$(realpath -- "$6")}
[[ -f "$pagina/index.html" && -f "$pagina/.htaccess" ]] ||
  { echo "$pagina holds no page: build it with scripts/web.sh --build" >&2; exit 1; }

lavoro=$(mktemp -d)
figlio=
ferma() {
  [[ -n "$figlio" ]] && kill -TERM "$figlio" 2>/dev/null && wait "$figlio" 2>/dev/null
  rm -rf "$lavoro"
}
trap ferma EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

scripts=$(dirname "$0")
"$scripts/regole-server.sh" "$pagina" "$lavoro/regole"

# The shipped site file with these folders and ports in place of the ones a school sets;
# for HTTPS its plain block left out and the HTTPS ones uncommented (their explanations
# keep a "# ").
sito() {
  local https=(cat)
  [[ -z "$portaHttps" ]] || https=(sed -E -e '/^# Plain HTTP/,/^(\}|<\/VirtualHost>)$/d'
                                    -e 's/^#([^ ]|    )/\1/' -e '/listen \[::\]/d'
                                    -e "s|/etc/ssl/gridolo/fullchain.pem|$certificato|"
                                    -e "s|/etc/ssl/gridolo/privkey.pem|$chiave|" -e "$3")
  "${https[@]}" "$servire/$1" |
    sed -e "s|/var/www/gridolo|$pagina|g" -e "s|/etc/gridolo|$lavoro/regole|g" -e "$2" \
      >"$lavoro/sito.conf"
  grep -q "$porta" "$lavoro/sito.conf" ||
    { echo "$servire/$1: no port to set" >&2; exit 1; }
}

if [[ $server == nginx ]]; then
  # Brotli as the site file offers it, where Debian's module for it is installed.
  brotli=/usr/lib/nginx/modules/ngx_http_brotli_filter_module.so
  anche_brotli=
  [[ ! -f $brotli ]] || anche_brotli="s|# \(include .*brotli\)|\1|"
  sito nginx.conf "s|listen 80;|listen 127.0.0.1:$porta;|; $anche_brotli" \
    "s|listen 443 |listen 127.0.0.1:$portaHttps |; s|https://\\\$host|&:$portaHttps|"
  cat >"$lavoro/nginx.conf" <<FINE
$([[ -f $brotli ]] && echo "load_module $brotli;")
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
    include $lavoro/sito.conf;
}
FINE
  nginx -c "$lavoro/nginx.conf" -p "$lavoro" -e stderr &
else
  {
    echo "ServerRoot $lavoro"
    echo "ServerName 127.0.0.1"
    echo "Listen 127.0.0.1:$porta"
    [[ -z "$portaHttps" ]] || echo "Listen 127.0.0.1:$portaHttps"
    echo "PidFile $lavoro/apache.pid"
    echo "DefaultRuntimeDir $lavoro"
    echo "Mutex file:$lavoro default"
    # Through a pipe, which also works where standard error is a file of another user.
    echo "ErrorLog \"|/bin/cat\""
    echo "LogLevel warn"
    # Started as root, its workers take Debian's web server user.
    [[ $(id -u) -ne 0 ]] || echo "User www-data"$'\n'"Group www-data"
    moduli=(mpm_event authz_core dir mime headers alias filter deflate brotli)
    [[ -z "$portaHttps" ]] || moduli+=(socache_shmcb ssl)
    for modulo in "${moduli[@]}"; do
      echo "LoadModule ${modulo}_module /usr/lib/apache2/modules/mod_$modulo.so"
    done
    echo "TypesConfig /etc/mime.types"
    echo "<Directory />"
    echo "    Require all denied"
    echo "    AllowOverride None"
    echo "</Directory>"
    if [[ $server == apache ]]; then
      echo "Include $lavoro/sito.conf"
    else
      echo "DocumentRoot $pagina"
      echo "<Directory $pagina>"
      echo "    Require all granted"
      echo "    AllowOverride FileInfo"
      echo "</Directory>"
    fi
  } >"$lavoro/apache.conf"
  [[ $server != apache ]] || sito apache.conf "s|<VirtualHost \*:80>|<VirtualHost *:$porta>|" \
    "s|<VirtualHost \*:443>|<VirtualHost *:$portaHttps>|; s|https://[^/]*/|https://127.0.0.1:$portaHttps/|"
  apache2 -f "$lavoro/apache.conf" -DFOREGROUND &
fi
figlio=$!
wait "$figlio"
