#!/usr/bin/env bash
# Generates the example album with both template sets in every variant (1 and 4 photos per
# page, every caption and photo position, the automatic presentation, with and without the
# overview, all photos on one page, an overview whose last row is not full) and, with
# velmora-genereer --nieuw and its default colours, a gallery of 40 photos in each set; validates
# every page with html-validate and runs axe-core over every page type in Chromium. The 40-photo
# galleries again with a caption in each of its positions, and all the galleries above, are
# measured: every photo fits the screen, the page is centred, the page list stays short (see
# maten-sjablonen.cjs). A gallery from a script written by hand (line feeds, UTF-8) with captions
# holding every troublesome character checks that the automatic presentation shows each caption
# as its photo page does.
# Fails on any error; skips (exit 77) when Node.js, npm or Chromium is missing.
#   valideer-sjablonen.sh VOORBEELD-PROGRAMMA GENEREER-PROGRAMMA PROGRAMMAMAP WERKMAP
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
zonder_node="; html-validate kan niet draaien" zonder_chromium="; axe-core kan niet draaien"
# shellcheck source=SCRIPTDIR/opzet.sh
source "$hier/opzet.sh" "$@"
modules="$werk/npm/node_modules"
validator="$modules/.bin/html-validate"

album="$werk/album"
paginas="$werk/paginas"
rm -rf "$paginas"
mkdir -p "$paginas"
fouten=0

# A copy of a generated gallery: its pages, stylesheets, scripts and images; the photos and
# thumbnails as links to the album's.
bewaar() {
  local van=$1 naar=$2 f
  mkdir -p "$naar"
  for f in "$van"/*; do
    [ -f "$f" ] || continue
    case "$f" in
      *.jpg) ln -s "$f" "$naar/" ;;
      *.html|*.css|*.js|*.gif|*.png|*.svg) cp "$f" "$naar/" ;;
    esac
  done
}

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
  bewaar "$album" "$doel"
  # The pages this variant must have.
  verwacht=(index.html vm001.html)
  if grep -q '^Thumbnails=1' "$script"; then verwacht+=(vmovz.html); fi
  if grep -q '^Presentatie=1' "$script" && grep -Eq $'^AantalFotosPerPagina=1\r?$' "$script"; then
    verwacht+=(vmpresentatie.js)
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

# A new gallery of 40 photos (40 pages) as velmora-genereer --nieuw makes it, in each set; then
# the same with a caption on every photo in each caption position (and the photo position that
# goes with it), measured only.
veertig="$werk/veertig" maten="$werk/maten"
rm -rf "$veertig" "$maten"
mkdir -p "$veertig" "$maten"
i=0
while [ $i -lt 40 ]; do
  for f in "$album"/*.jpg; do
    case "$f" in *_tn.jpg|*_tn.*.jpg) continue ;; esac
    i=$((i + 1))
    [ $i -le 40 ] && ln -s "$f" "$veertig/foto$(printf %02d $i).jpg"
  done
done
for sjabloon in Klassiek Modern; do
  nieuw="$paginas/nieuw-$sjabloon"
  if ! "$genereer" --programmamap "$programma" --nieuw "$veertig" "$nieuw" --sjabloon "$sjabloon" \
      >"$werk/nieuw-$sjabloon.uitvoer" 2>&1; then
    echo "FOUT: --nieuw met $sjabloon mislukt:" >&2
    cat "$werk/nieuw-$sjabloon.uitvoer" >&2
    fouten=1
    continue
  fi
  for positie in 0 1 2; do
    kopie="$werk/veertig-$sjabloon-$positie"
    rm -rf "$kopie"
    mkdir -p "$kopie"
    for f in "$veertig"/*.jpg; do ln -s "$(readlink "$f")" "$kopie/$(basename "$f")"; done
    kopieWin="C:$(printf '%s' "$kopie" | tr '/' '\\')"
    {
      printf '[Velmora]\nVersie=4.1\n[Algemeen]\n'
      printf 'InvoerDir=%s\nUitvoerDir=%s\nTitel=Veertig foto%ss\nThumbnails=1\nAantalFotos=40\n' "$kopieWin" "$kopieWin" "'"
      for i in $(seq 1 40); do
        printf '[Foto%03d]\nFoto=foto%02d.jpg\nBijschrift=Foto %d, met een bijschrift dat op een telefoon twee regels beslaat\n' \
          "$i" "$i" "$i"
      done
      printf '[Instellingen]\nSjabloon=%s\nAantalFotosPerPagina=1\nPositieFotos=%d\nPositieBijschriften=%d\n' \
        "$sjabloon" "$positie" "$positie"
      printf 'KleurTekstOpAchtergrond=0\nKleurAchtergrond=16777215\nKleurTekstInKader=0\nKleurKader=13421772\n'
    } >"$kopie/veertig.vms"
    if ! "$genereer" --programmamap "$programma" "$kopie/veertig.vms" >"$werk/veertig.uitvoer" 2>&1; then
      echo "FOUT: de 40 foto's met bijschriften ($sjabloon, positie $positie) mislukt:" >&2
      cat "$werk/veertig.uitvoer" >&2
      fouten=1
    fi
    bewaar "$kopie" "$maten/veertig-$sjabloon-$positie"
  done
done

for js in "$programma"/Sjabloon/*/*.js; do
  node --check "$js" || { echo "FOUT: $js is geen geldig JavaScript" >&2; fouten=1; }
done

echo "html-validate op $(find "$paginas" -name '*.html' | wc -l) pagina's van ${#scripts[@]} varianten"
if ! "$validator" --config "$hier/htmlvalidate.cjs" "$paginas"/*/*.html; then
  fouten=1
fi

# Captions with every character that could break the presentation's script data, in a script
# written as a Linux editor writes it: line feeds only, UTF-8.
lastig="$werk/lastig"
rm -rf "$lastig" "$werk/lastig-presentatie" "$werk/lastig-handmatig"
mkdir -p "$lastig"
fotos=(duinen bergmeer vuurtoren tulpen herfstbos)
for f in "${fotos[@]}"; do ln -s "$album/$f.jpg" "$lastig/$f.jpg"; done
lastigWin="C:$(printf '%s' "$lastig" | tr '/' '\\')"
bijschriften=(
  'Zomer </script><b>vet</b> & "aanhalingstekens" in het café'
  'Prijs $$ 5 of 10 $ en $$$ meer'
  '\<b\>Vet via HTML\</b\> en een backslash \ hier'
  "Jan's boot en \\'Piet\\'"
  'Tot slot: één → pijl, </ en \\ samen'
)
for presentatie in 1 0; do
  {
    printf '[Velmora]\nVersie=4.1\n[Algemeen]\n'
    printf 'InvoerDir=%s\nUitvoerDir=%s\nTitel=Lastige bijschriften\nThumbnails=0\nAantalFotos=%d\n' \
      "$lastigWin" "$lastigWin" "${#fotos[@]}"
    for i in "${!fotos[@]}"; do
      printf '[Foto%03d]\nFoto=%s.jpg\nBijschrift=%s\n' $((i + 1)) "${fotos[$i]}" "${bijschriften[$i]}"
    done
    printf '[Instellingen]\nSjabloon=Modern\nAantalFotosPerPagina=1\nPresentatie=%d\nPositieBijschriften=1\n' "$presentatie"
  } >"$lastig/lastig.vms"
  if ! "$genereer" --programmamap "$programma" "$lastig/lastig.vms" >"$werk/lastig.uitvoer" 2>&1; then
    echo "FOUT: generatie van de lastige bijschriften mislukt:" >&2
    cat "$werk/lastig.uitvoer" >&2
    fouten=1
  fi
  [ "$presentatie" = 1 ] && doel="$werk/lastig-presentatie" || doel="$werk/lastig-handmatig"
  bewaar "$lastig" "$doel"
done

if ! node "$hier/axe-sjablonen.cjs" "$modules" "$chromium" "$paginas" "$werk/lastig-presentatie" "$werk/lastig-handmatig"; then
  fouten=1
fi
if ! node "$hier/maten-sjablonen.cjs" "$modules" "$chromium" "$paginas" "$maten"; then
  fouten=1
fi

if [ "$fouten" -ne 0 ]; then
  echo "MISLUKT" >&2
  exit 1
fi
echo "Alle pagina's zijn geldig en toegankelijk."
