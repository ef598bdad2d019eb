#!/usr/bin/env bash
# Photos named with letters of many scripts and with what an address must encode become galleries
# with velmora-genereer --nieuw (both template sets, with thumbnails, and the automatic
# presentation): every photo is found, copied under its lower-case name, and every page loads
# every photo and thumbnail in Chromium (fotos-laden.cjs).
# Skips (exit 77) when Node.js, npm or Chromium is missing.
#   fotonamen.sh VOORBEELD-PROGRAMMA GENEREER-PROGRAMMA PROGRAMMAMAP WERKMAP
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/opzet.sh
source "$hier/opzet.sh" "$@"

# The camera folder: the example album's photos under the names to test, and how each is named
# in the gallery.
rm -rf "$werk/album" "$werk/camera" "$werk/galerijen"
"$voorbeeld" --album "$werk/album" >/dev/null
mapfile -t bron < <(find "$werk/album" -maxdepth 1 -name '*.jpg' | sort)
# (A photo name has at least 6 characters: "海.jpg" would be copied but never shown.)
namen=("ŁÓDŹ.JPG" "海辺.jpg" "café.JPG" "Ağrı Dağı.jpg" "50% #1?.jpg")
klein=("łódź.jpg" "海辺.jpg" "café.jpg" "ağrı dağı.jpg" "50% #1?.jpg")
mkdir -p "$werk/camera" "$werk/galerijen"
for i in "${!namen[@]}"; do cp "${bron[$i]}" "$werk/camera/${namen[$i]}"; done

fouten=0
galerijen=()
for sjabloon in Modern Klassiek; do
  g="$werk/galerijen/$sjabloon"
  if ! "$genereer" --programmamap "$programma" --nieuw "$werk/camera" "$g" --sjabloon "$sjabloon" \
       --per-pagina 1 >"$werk/$sjabloon.uitvoer" 2>&1; then
    echo "FOUT: --nieuw met $sjabloon mislukt:" >&2; cat "$werk/$sjabloon.uitvoer" >&2; fouten=1; continue
  fi
  for naam in "${klein[@]}"; do
    [ -f "$g/$naam" ] || { echo "FOUT: $sjabloon: $naam niet gekopieerd" >&2; fouten=1; }
  done
  # One page per photo: every photo is in the gallery.
  paginas=$(find "$g" -maxdepth 1 -name 'vm[0-9][0-9][0-9].html' | wc -l)
  [ "$paginas" -eq ${#klein[@]} ] || { echo "FOUT: $sjabloon: $paginas fotopagina's voor ${#klein[@]} foto's" >&2; fouten=1; }
  galerijen+=("$g")
  # The same gallery as the automatic presentation.
  p="$werk/galerijen/$sjabloon-presentatie"
  mkdir -p "$p"
  cp "$g"/*.jpg "$p/"
  sed -e 's/^Presentatie=0/Presentatie=1/' -e "s|^UitvoerDir=.*|UitvoerDir=T:\\\\$sjabloon-presentatie\r|" \
    "$g/$sjabloon.vms" >"$p/$sjabloon-presentatie.vms"
  if ! VELMORA_STATIONS="T=$werk/galerijen" "$genereer" --programmamap "$programma" "$p/$sjabloon-presentatie.vms" \
       >"$werk/$sjabloon-presentatie.uitvoer" 2>&1; then
    echo "FOUT: de presentatie met $sjabloon mislukt:" >&2; cat "$werk/$sjabloon-presentatie.uitvoer" >&2; fouten=1
    continue
  fi
  grep -q 'vmpresentatie.js' "$p/vm001.html" || { echo "FOUT: $p/vm001.html is geen presentatie" >&2; fouten=1; }
  galerijen+=("$p")
done
[ ${#galerijen[@]} -gt 0 ] && node "$hier/fotos-laden.cjs" "$werk/npm/node_modules" "$chromium" "${galerijen[@]}" || fouten=1
exit $fouten
