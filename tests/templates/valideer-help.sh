#!/usr/bin/env bash
# Validates the help pages with html-validate and checks that every local link and picture of
# them exists, so the pages work from disk. Fails on any error; skips (exit 77) when Node.js or
# npm is missing (the link check still runs first).
#   valideer-help.sh HELPMAP WERKMAP
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "Gebruik: $0 helpmap werkmap" >&2
  exit 2
fi
help=$(cd "$1" && pwd) werk=$2
hier=$(cd "$(dirname "$0")" && pwd)
fouten=0

pages=("$help"/index*.html)
for naam in index index01 index02 index03 index04 index05; do
  [ -e "$help/$naam.html" ] || { echo "FOUT: $naam.html ontbreekt" >&2; fouten=1; }
done
# Every href and src that is not an address with a scheme or an anchor names a file of the folder.
for pagina in "${pages[@]}"; do
  while IFS= read -r doel; do
    doel=${doel%%#*}
    [ -n "$doel" ] || continue
    case "$doel" in *:*) continue ;; esac
    [ -e "$help/$doel" ] || { echo "FOUT: $(basename "$pagina") verwijst naar $doel, dat ontbreekt" >&2; fouten=1; }
  done < <(grep -o -E '(href|src)="[^"]*"' "$pagina" | sed -E 's/^(href|src)="//; s/"$//')
  # No resources from the network: the pages are read from disk, also without a connection.
  if grep -EHn '(src|srcset)="(https?:)?//|<link[^>]*href="(https?:)?//|@import' "$pagina" >&2; then
    echo "FOUT: $(basename "$pagina") laadt iets van het netwerk" >&2
    fouten=1
  fi
done

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "OVERGESLAGEN: Node.js en npm zijn niet geinstalleerd; html-validate kan niet draaien." >&2
  [ "$fouten" -eq 0 ] || exit 1
  exit 77
fi
mkdir -p "$werk"
# The validator at the version the template tests pin (tests/templates/npm/package.json).
versie=9.7.1
validator="$werk/htmlvalidate/node_modules/.bin/html-validate"
if ! [ -x "$validator" ] || ! "$validator" --version | grep -q "^html-validate-$versie\$"; then
  npm install --prefix "$werk/htmlvalidate" --no-audit --no-fund --loglevel=error "html-validate@$versie" >&2
fi
echo "html-validate op ${#pages[@]} helppagina's"
"$validator" --config "$hier/htmlvalidate-help.json" "${pages[@]}" || fouten=1
[ "$fouten" -eq 0 ] || { echo "MISLUKT" >&2; exit 1; }
echo "Alle helppagina's zijn geldig."
