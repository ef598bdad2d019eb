#!/usr/bin/env bash
# Screenshots of the example gallery in headless Chromium: the title page, the overview and a
# photo page of both template sets, at a phone size (375 x 812) and a laptop size (1440 x 900).
#   screenshots.sh BOUWMAP [UITVOERMAP]
# BOUWMAP is a configured build folder; UITVOERMAP defaults to BOUWMAP/schermafdrukken.
# Chromium comes from Debian's package "chromium" (apt-get install -y chromium).
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "Gebruik: $0 bouwmap [uitvoermap]" >&2
  exit 2
fi
bouw=$(cd "$1" && pwd)
uit=${2:-$bouw/schermafdrukken}
bron=$(cd "$(dirname "$0")/.." && pwd)
browser=$(command -v chromium || command -v chromium-browser || true)
[ -n "$browser" ] || { echo "Chromium ontbreekt: apt-get install -y chromium" >&2; exit 1; }

cmake --build "$bouw" --target velmora-voorbeeld velmora-genereer >/dev/null
mkdir -p "$uit"
profiel=$(mktemp -d)
trap 'rm -rf "$profiel"' EXIT
vlaggen=(--headless=new --disable-gpu --no-first-run --disable-background-networking
         --disable-component-update --disable-sync --hide-scrollbars --user-data-dir="$profiel"
         --virtual-time-budget=4000)
if [ "$(id -u)" -eq 0 ]; then vlaggen+=(--no-sandbox); fi

for sjabloon in Klassiek Modern; do
  album="$bouw/voorbeeld/schermafdruk-$sjabloon"
  bash "$bron/scripts/maak-voorbeeld.sh" "$bouw/voorbeeld/velmora-voorbeeld" "$bouw/src/cli/velmora-genereer" \
    "$bron/programma" "$album" "$sjabloon" >/dev/null
  klein=$(echo "$sjabloon" | tr 'A-Z' 'a-z')
  for pagina in index vmovz vm003; do
    for maat in 375,812 1440,900; do
      doel="$uit/$klein-$pagina-${maat/,/x}.png"
      "$browser" "${vlaggen[@]}" --window-size="$maat" --screenshot="$doel" "file://$album/$pagina.html" \
        >/dev/null 2>&1
      echo "$doel"
    done
  done
done
