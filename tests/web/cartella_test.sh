#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/web.sh --build writes only where it may: a folder that holds anything but an
# earlier build is refused and left exactly as it was; an earlier build is replaced, with
# nothing left of it but the versioned folder of the release it replaces; the result reads
# the same whatever the umask.
# usage: cartella_test.sh WEB_SH (with GRIDOLO_PAGINA set)
set -euo pipefail
web=$1
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
sbaglio() { echo "FAIL: $*" >&2; exit 1; }
istantanea() { find "$1" -printf '%P %s %m %T@\n' | LC_ALL=C sort; }

# Refused: a folder of someone else's, one that holds only hidden files (a checkout, the
# school's own server rules), and a file where the folder should be.
mkdir "$lavoro/altrui"
echo "compiti di 3B" > "$lavoro/altrui/compiti.txt"
echo "<p>sito della scuola</p>" > "$lavoro/altrui/index.html"
mkdir -p "$lavoro/nascosti/.git"
echo "ref: refs/heads/main" > "$lavoro/nascosti/.git/HEAD"
echo "Require all granted" > "$lavoro/nascosti/.htaccess"
echo "appunti" > "$lavoro/file"
for bersaglio in altrui nascosti file; do
  prima=$(istantanea "$lavoro/$bersaglio")
  if "$web" --build "$lavoro/$bersaglio" >"$lavoro/uscita" 2>&1; then
    sbaglio "--build wrote into $bersaglio"
  fi
  grep -q "nothing was changed" "$lavoro/uscita" || sbaglio "no clear message: $(cat "$lavoro/uscita")"
  [[ $(istantanea "$lavoro/$bersaglio") == "$prima" ]] || sbaglio "$bersaglio was changed"
done

# Replaced whole: a stale file of an older build goes, and a strict umask leaves the page
# readable to the web server.
"$web" --build "$lavoro/pagina" --regole "$lavoro/regole" >/dev/null
# The server's rules beside it, outside the page's folder, which keeps only a shared host's.
[[ $(LC_ALL=C ls "$lavoro/regole") == $'apache.conf\nnginx-brotli.conf\nnginx.conf' ]] ||
  sbaglio "the rules folder holds: $(ls "$lavoro/regole")"
[[ $(cd "$lavoro/pagina" && echo .[!.]*) == ".gridolo-pagina .htaccess" ]] ||
  sbaglio "the page's folder holds: $(ls -A "$lavoro/pagina")"
echo "vecchio" > "$lavoro/pagina/vecchio.js"
mkdir "$lavoro/pagina/vecchia" "$lavoro/pagina/v/00000000000000aa"
(umask 077 && "$web" --build "$lavoro/pagina" >/dev/null)
[[ ! -e "$lavoro/pagina/vecchio.js" && ! -e "$lavoro/pagina/vecchia" &&
   ! -e "$lavoro/pagina/v/00000000000000aa" ]] || sbaglio "a file of an older build survived"
[[ -f "$lavoro/pagina/index.html" && -f "$lavoro/pagina/.gridolo-pagina" ]] || sbaglio "no page"
illeggibili=$(find "$lavoro/pagina" ! -perm -o=r -o -type d ! -perm -o=x)
[[ -z "$illeggibili" ]] || sbaglio "not readable by others: $illeggibili"
# An empty folder is taken too.
mkdir "$lavoro/vuota"
"$web" --build "$lavoro/vuota" >/dev/null
diff -r "$lavoro/pagina" "$lavoro/vuota" || sbaglio "the two builds differ"
echo "ok"
