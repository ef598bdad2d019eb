#!/usr/bin/env bash
# Generates the example album with both template sets in every variant (1 and 4 photos per
# page, every caption and photo position, the automatic presentation, with and without the
# overview, all photos on one page, an overview whose last row is not full) and validates every
# page with html-validate. Fails on any error; skips (exit 77) when Node.js or npm is missing.
#   valideer-sjablonen.sh VOORBEELD-PROGRAMMA GENEREER-PROGRAMMA PROGRAMMAMAP WERKMAP
set -euo pipefail
if [ $# -ne 4 ]; then
  echo "Gebruik: $0 velmora-voorbeeld velmora-genereer programmamap werkmap" >&2
  exit 2
fi
voorbeeld=$1 genereer=$2 programma=$3 werk=$4
hier=$(cd "$(dirname "$0")" && pwd)

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "OVERGESLAGEN: Node.js en npm zijn niet geinstalleerd; html-validate kan niet draaien." >&2
  exit 77
fi

mkdir -p "$werk"
validator="$werk/htmlvalidate/node_modules/.bin/html-validate"
if ! [ -x "$validator" ] || ! "$validator" --version | grep -q '^html-validate-9\.'; then
  # Version 9 runs on Node 20; later versions need Node 22.
  npm install --prefix "$werk/htmlvalidate" --no-audit --no-fund --loglevel=error html-validate@9 >&2
fi

album="$werk/album"
paginas="$werk/paginas"
rm -rf "$paginas"
mkdir -p "$paginas"
fouten=0

mapfile -t scripts < <("$voorbeeld" --varianten "$album")
[ ${#scripts[@]} -gt 0 ] || { echo "FOUT: velmora-voorbeeld gaf geen scripts" >&2; exit 1; }

for script in "${scripts[@]}"; do
  naam=$(basename "$script" .vms)
  if ! "$genereer" --programmamap "$programma" "$script" >"$werk/$naam.uitvoer" 2>&1; then
    echo "FOUT: generatie van $naam mislukt:" >&2
    cat "$werk/$naam.uitvoer" >&2
    fouten=1
    continue
  fi
  doel="$paginas/$naam"
  mkdir -p "$doel"
  cp "$album"/*.html "$album"/vm.css "$doel"/
  # The pages this variant must have.
  verwacht=(index.html vm001.html)
  if grep -q '^Thumbnails=1' "$script"; then verwacht+=(vmovz.html); fi
  if grep -q '^Presentatie=1' "$script" && grep -Eq $'^AantalFotosPerPagina=1\r?$' "$script"; then
    verwacht+=(vmpresentatie.js)
    cp "$album/vmpresentatie.js" "$doel"/ 2>/dev/null || true
  fi
  for p in "${verwacht[@]}"; do
    [ -e "$doel/$p" ] || { echo "FOUT: $naam: $p ontbreekt" >&2; fouten=1; }
  done
  # No external resources: no scripts, stylesheets, images or fonts from the network.
  if grep -EHn '(src|srcset)="(https?:)?//|<link[^>]*href="(https?:)?//|url\((["'\'']?)(https?:)?//|@import' \
      "$doel"/*.html "$doel"/vm.css >&2; then
    echo "FOUT: $naam laadt iets van het netwerk" >&2
    fouten=1
  fi
done

for js in "$programma"/Sjabloon/*/*.js; do
  node --check "$js" || { echo "FOUT: $js is geen geldig JavaScript" >&2; fouten=1; }
done

echo "html-validate op $(find "$paginas" -name '*.html' | wc -l) pagina's van ${#scripts[@]} varianten"
if ! "$validator" --config "$hier/htmlvalidate.json" "$paginas"/*/*.html; then
  fouten=1
fi
if [ "$fouten" -ne 0 ]; then
  echo "MISLUKT" >&2
  exit 1
fi
echo "Alle pagina's zijn geldig."
