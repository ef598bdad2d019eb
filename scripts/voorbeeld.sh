#!/usr/bin/env bash
# The main job: builds Velmora, renders the example album (twelve sample photos drawn by our own
# code) and generates its gallery in the build folder; prints the path of the gallery's
# index.html. With a display (DISPLAY or WAYLAND_DISPLAY set) it then starts the desktop program
# with the example album opened in the wizard, until its window is closed; without one it says
# how to start it. VELMORA_SJABLOON=Klassiek picks the other template set.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/installeer-afhankelijkheden.sh

bouw=build/release
cmake -S . -B "$bouw" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELMORA_VOORBEELD_SJABLOON="${VELMORA_SJABLOON:-Modern}" >/dev/null
cmake --build "$bouw" -j "$(nproc)" --target velmora-voorbeeld velmora-genereer velmora
index=$(cmake --build "$bouw" --target voorbeeld-galerij | tail -n 1)
script="$(dirname "$index")/voorbeeld.vms"
# shellcheck source=/dev/null
. "$bouw/velmora-programmas.sh"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Velmora start met het voorbeeldalbum $script (sluit het venster om te stoppen)." >&2
  echo "$index"
  exec "$velmora" "$script"
fi
echo "Geen beeldscherm gevonden (DISPLAY en WAYLAND_DISPLAY zijn leeg): alleen de galerij is gemaakt." >&2
echo "Start het programma op een computer met beeldscherm met:" >&2
echo "  $velmora $script" >&2
echo "$index"
