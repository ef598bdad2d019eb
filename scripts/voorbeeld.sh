#!/usr/bin/env bash
# The main job: builds Velmora, renders the example album (twelve sample photos drawn by our own
# code) and generates its gallery in the build folder; the last line printed is the path of the
# gallery's index.html. VELMORA_SJABLOON=Klassiek picks the other template set.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/installeer-afhankelijkheden.sh

bouw=build/release
cmake -S . -B "$bouw" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELMORA_VOORBEELD_SJABLOON="${VELMORA_SJABLOON:-Modern}" >/dev/null
cmake --build "$bouw" -j "$(nproc)" --target velmora-voorbeeld velmora-genereer
cmake --build "$bouw" --target voorbeeld-galerij | tail -n 1
