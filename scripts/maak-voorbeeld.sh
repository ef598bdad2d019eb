#!/usr/bin/env bash
# Renders the example album into a folder and generates its gallery there; prints the path of
# the gallery's index.html. Called by the build target voorbeeld-galerij.
#   maak-voorbeeld.sh VOORBEELD-PROGRAMMA GENEREER-PROGRAMMA PROGRAMMAMAP ALBUMMAP [SJABLOON]
set -euo pipefail
if [ $# -lt 4 ]; then
  echo "Gebruik: $0 velmora-voorbeeld velmora-genereer programmamap albummap [sjabloon]" >&2
  exit 2
fi
voorbeeld=$1 genereer=$2 programma=$3 album=$4 sjabloon=${5:-Modern}

script=$("$voorbeeld" --album "$album" --sjabloon "$sjabloon")
if ! uitvoer=$("$genereer" --programmamap "$programma" "$script" 2>&1); then
  printf '%s\n' "$uitvoer" >&2
  echo "De voorbeeldgalerij is niet gemaakt; zie het log hierboven." >&2
  exit 1
fi
printf '%s\n' "$(cd "$album" && pwd)/index.html"
