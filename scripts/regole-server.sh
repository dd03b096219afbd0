#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the web servers' rules for a built page, from the templates of web/servire, into
# RULES_FOLDER: nginx.conf and nginx-brotli.conf for nginx's site file, apache.conf for
# Apache's (and, as .htaccess, for a shared host). The page's own security policy (its
# <meta> element) goes out as a header too, since only a header can forbid other sites to
# frame the page; the other headers and the compressed types are listed once, in
# web/servire/intestazioni and web/servire/compressi, and the cache rules below.
# usage: scripts/regole-server.sh PAGE_FOLDER RULES_FOLDER
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 PAGE_FOLDER RULES_FOLDER" >&2; exit 2; }
pagina=$1 regole=$2
servire=$(cd "$(dirname "$0")/../web/servire" && pwd)

csp=$(sed -n 's/.*<meta http-equiv="Content-Security-Policy" content="\([^"]*\)".*/\1/p' \
  "$pagina/index.html")
[[ -n "$csp" && $csp != *$'\n'* ]] ||
  { echo "$pagina/index.html: expected one Content-Security-Policy" >&2; exit 1; }

# Lines of a list file, without its comments and blank lines.
voci() { grep -v -e '^#' -e '^$' "$servire/$1"; }

intestazioni=("Content-Security-Policy: $csp; frame-ancestors 'self'")
mapfile -t -O 1 intestazioni < <(voci intestazioni)
perNginx='' perApache=''
for i in "${intestazioni[@]}"; do
  perNginx+="add_header ${i%%: *} \"${i#*: }\" always;"$'\n'
  perApache+="    Header always set ${i%%: *} \"${i#*: }\""$'\n'
done
compressi=$(voci compressi | tr '\n' ' ')
compressi=${compressi% }
# nginx always compresses text/html, and warns when it is named.
perNginxCompressi=${compressi/text\/html /}

# The files of the versioned folder (v/<version>/, written by scripts/versiona-pagina.sh)
# are kept for good once they are there; all others are asked again at each visit, and no
# error is kept at all, so a file that was missing for a moment is asked for again.
versionati='/v/[0-9a-f]+/'
cacheVersionati='public, max-age=31536000, immutable'
cache='no-cache'
cacheErrore='no-store'

# TEMPLATE OUTPUT HEADERS TYPES
scrivi() {
  local testo
  testo=$(<"$servire/$1")
  testo=${testo//@INTESTAZIONI@/"${3%$'\n'}"}
  testo=${testo//@VERSIONATI@/"$versionati"}
  testo=${testo//@CACHE_VERSIONATI@/"$cacheVersionati"}
  testo=${testo//@CACHE_ERRORE@/"$cacheErrore"}
  testo=${testo//@CACHE@/"$cache"}
  printf '%s\n' "${testo//@COMPRESSI@/"$4"}" >"$regole/$2"
}
mkdir -p "$regole"
scrivi regole-nginx.conf.in nginx.conf "$perNginx" "$perNginxCompressi"
scrivi brotli-nginx.conf.in nginx-brotli.conf "" "$perNginxCompressi"
scrivi htaccess.in apache.conf "$perApache" "$compressi"
