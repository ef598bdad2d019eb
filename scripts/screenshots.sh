#!/usr/bin/env bash
# Screenshots of the example gallery in headless Chromium: the title page, the overview and a
# photo page of both template sets, at a phone size (375 x 812) and a laptop size (1440 x 900);
# then of the desktop program itself under Xvfb on the example album (programma-*.png: the three
# wizard steps, the folder chooser, the resize dialog, the options, the About box, the result
# question, the publish dialog; scripts/schermafdrukken-programma.py). Taken into docs/screenshots, they also renew the
# help pages' pictures in programma/Help.
#   screenshots.sh BOUWMAP [UITVOERMAP]
# BOUWMAP is a configured build folder; UITVOERMAP defaults to BOUWMAP/schermafdrukken.
# The README's pictures: screenshots.sh build/release docs/screenshots
# Chromium comes from Debian's package "chromium" (apt-get install -y chromium); the program's
# screenshots need what the end-to-end test needs (scripts/installeer-afhankelijkheden.sh).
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

cmake --build "$bouw" --target velmora-voorbeeld velmora-genereer velmora >/dev/null
mkdir -p "$uit"
uit=$(cd "$uit" && pwd)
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

# The desktop program, driven by the keyboard under Xvfb.
# shellcheck source=/dev/null
. "$bouw/velmora-programmas.sh"
/usr/bin/python3 "$bron/scripts/schermafdrukken-programma.py" "$velmora" "$velmora_voorbeeld" "$uit"
# The README's pictures are also the help pages' pictures: those the help folder holds are renewed.
if [ "$uit" = "$bron/docs/screenshots" ]; then
  for hulp in "$bron"/programma/Help/programma-*.png; do
    [ -e "$uit/$(basename "$hulp")" ] && cp "$uit/$(basename "$hulp")" "$hulp"
  done
fi
