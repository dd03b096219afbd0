#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the unpacked package: its name, the program folder the menu's command leads
# to with every cue file beside the executable, the menu entry, the software-centre
# record, the icons, the copyright file, changelog and manual pages, the booklet tool, and
# the declared dependencies.
# usage: contenuto_pacchetto_test.sh WORK_DIR VERSION APP_ID
set -uo pipefail
lavoro=$1 versione=$2 id=$3
radice=$lavoro/radice
errori=0
sbaglio() { echo "FAIL: $*"; errori=$((errori + 1)); }

atteso=gridolo_${versione}_$(dpkg --print-architecture).deb
[[ $(readlink "$lavoro/gridolo.deb") == "$atteso" ]] ||
  sbaglio "package is $(readlink "$lavoro/gridolo.deb"), expected $atteso"

# The command in the path must lead to the real executable, and the cue files must lie
# where the game looks: files/sounds in the folder of the resolved executable.
comando=$radice/usr/bin/gridolo
eseguibile=$(readlink -f "$comando")
[[ -L $comando ]] || sbaglio "usr/bin/gridolo is not a link to the program folder"
[[ $eseguibile == "$radice"/* ]] || sbaglio "usr/bin/gridolo leads out of the package: $eseguibile"
[[ -x $eseguibile && $(head -c4 "$eseguibile" | od -An -c | tr -d ' ') == 177ELF ]] ||
  sbaglio "usr/bin/gridolo does not lead to an executable"
cartella=$(dirname "$eseguibile")
for suono in legno bene/bene{1..5} male/sbaglio{1..5}; do
  file=$cartella/files/sounds/$suono.wav
  [[ $(head -c4 "$file" 2>/dev/null) == RIFF ]] || sbaglio "no cue ${file#"$radice"}"
done

# The booklet tool runs from the package as it is, with no display.
libretto=$lavoro/libretto.pdf
rm -f "$libretto"
if ! env -u DISPLAY -u QT_QPA_PLATFORM "$radice/usr/bin/gridolo-schede" -n 4 --seme 1 \
  -o "$libretto" >/dev/null 2>"$lavoro/schede.log" || [[ $(head -c5 "$libretto") != %PDF- ]]; then
  cat "$lavoro/schede.log"
  sbaglio "usr/bin/gridolo-schede wrote no booklet"
fi

condivisi=$radice/usr/share
voce=$condivisi/applications/$id.desktop
for file in "$voce" "$condivisi/metainfo/$id.metainfo.xml"; do
  [[ -s $file ]] || sbaglio "missing ${file#"$radice"}"
done
# The menu starts the command in the path, with no arguments, and shows the theme's icon.
[[ $(sed -n '/^\[Desktop Entry\]/,/^\[/ s/^Exec=//p' "$voce") == gridolo ]] ||
  sbaglio "the menu entry does not start plain 'gridolo'"
# Its right-click actions start the game at each of the five levels, in school order.
[[ $(sed -n '/^\[Desktop Action /,$ s/^Exec=gridolo --livello //p' "$voce" | paste -sd' ') == \
  "prima seconda terza quarta quinta" ]] || sbaglio "the menu entry's actions are not the five levels"
icona=$(sed -n 's/^Icon=//p' "$voce")
[[ -s $condivisi/icons/hicolor/scalable/apps/$icona.svg ]] || sbaglio "no scalable icon '$icona'"
for lato in 16 22 24 32 48 64 128 256; do
  png=$condivisi/icons/hicolor/${lato}x$lato/apps/$icona.png
  dimensione=$(identify -format '%wx%h' "$png" 2>/dev/null)
  [[ $dimensione == "${lato}x$lato" ]] || sbaglio "icon '$icona' ${lato}x$lato is '${dimensione}'"
done

# Debian's documents. The copyright file: for each file, the last Files paragraph that
# matches it names its licence.
documenti=$condivisi/doc/gridolo
licenza_di() {
  local glob licenza trovata=
  while IFS=$'\t' read -r glob licenza; do
    # shellcheck disable=SC2053 # the DEP-5 pattern is matched as a pattern
    [[ $1 == $glob ]] && trovata=$licenza
  done < <(awk 'BEGIN { RS = ""; FS = "\n" }
    /^Files:/ {
      elenco = ""; licenza = ""; dentro = 0
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^Files:/) { elenco = substr($i, 7); dentro = 1 }
        else if ($i ~ /^ / && dentro) elenco = elenco " " $i
        else { dentro = 0; if ($i ~ /^License:/) licenza = substr($i, 9) }
      }
      gsub(/^ +| +$/, "", licenza)
      n = split(elenco, globs, " ")
      for (j = 1; j <= n; j++) print globs[j] "\t" licenza
    }' "$documenti/copyright")
  echo "$trovata"
}
for caso in "packaging/$id.metainfo.xml.in CC0-1.0" "app/main.cpp GPL-3.0-or-later" \
  "files/sounds/legno.wav GPL-3.0-or-later" "packaging/screenshot.png GPL-3.0-or-later"; do
  read -r file attesa <<<"$caso"
  licenza=$(licenza_di "$file")
  [[ $licenza == "$attesa" ]] || sbaglio "copyright gives $file '$licenza', expected $attesa"
done
# The changelog's newest entry is the packaged version.
voce=$(zcat "$documenti/changelog.gz" 2>/dev/null | dpkg-parsechangelog -l - -S Version 2>&1)
[[ $voce == "$versione" ]] || sbaglio "the changelog's newest entry is '$voce', not $versione"
# Every command in the path has its manual page, in English and in Italian.
for comando in "$radice"/usr/bin/*; do
  for cartella in man man/it; do
    pagine=("$condivisi/$cartella"/man[0-9]/"$(basename "$comando")".[0-9]*.gz)
    [[ -f ${pagine[0]} ]] || sbaglio "no manual page for ${comando##*/} in usr/share/$cartella"
  done
done

# What Qt loads at run time is invisible to dpkg-shlibdeps and must be named by hand.
dipendenze=$(dpkg-deb --field "$lavoro/gridolo.deb" Depends)
for pacchetto in libqt6widgets6 libqt6svg6 qt6-qpa-plugins fonts-liberation2 libcups2 libcanberra0; do
  grep -Eq "(^|, )$pacchetto( |,|$)" <<<"$dipendenze" || sbaglio "Depends lacks $pacchetto"
done
# Each package once: a second mention, even with another version, only confuses.
ripetuti=$(tr ',' '\n' <<<"$dipendenze" | sed -E 's/^ *//; s/[ (].*//' | sort | uniq -d)
[[ -z $ripetuti ]] || sbaglio "Depends names more than once: "$ripetuti
# No web address a software centre or apt shows may be a placeholder that never resolves.
segnaposto=$( (dpkg-deb --field "$lavoro/gridolo.deb"; cat "$condivisi/metainfo/$id.metainfo.xml" \
  "$documenti/copyright") |
  grep -Eo 'https?://[^/ <"]*\.(invalid|example|test|localhost)\b[^ <"]*')
[[ -z $segnaposto ]] || sbaglio "placeholder address in the records: "$segnaposto
apt-get install --simulate --no-install-recommends "$lavoro/gridolo.deb" >"$lavoro/apt.log" 2>&1 ||
  { cat "$lavoro/apt.log"; sbaglio "apt cannot satisfy the package's Depends"; }

((errori == 0)) && echo "package contents as expected"
exit $((errori > 0))
