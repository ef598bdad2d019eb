#!/usr/bin/env bash
# Times the photo work of the wizard's first two steps.
#
#   bench/fotos.sh <build folder configured with -DVELMORA_BENCH=ON>
#
# 1. Copying 300 photos of 5 MB from the input folder into an empty output folder, as leaving
#    step 1 does, against `cp` of the same files (farm-bench, A/B in turn; the ratio is A/B).
# 2. Selecting a photo of 12 and of 24 megapixels: the preview against a full decode.
# 3. Entering step 2 with 300 photos in the output folder (velmora_fotos_ui_bench, when built).
# The copy measurement needs farm-bench on the PATH. Files go to a temporary folder, removed afterwards.
set -euo pipefail

BOUW=$(realpath "${1:?build folder}")
WERK=$(mktemp -d)
trap 'rm -rf "$WERK"' EXIT

echo "== copying 300 photos of 5 MB" >&2
mkdir -p "$WERK/in"
for i in $(seq -w 1 300); do head -c 5000000 /dev/urandom > "$WERK/in/IMG_0$i.JPG"; done
farm-bench -n 5 --timeout 600 \
  --vs "sh -c 'rm -rf $WERK/cp && mkdir $WERK/cp && cp $WERK/in/*.JPG $WERK/cp/'" \
  -- "$BOUW/bench/velmora_fotos_bench" kopieer "$WERK/in" "$WERK/uit"
rm -rf "$WERK/in" "$WERK/uit" "$WERK/cp"

echo "== preview of the selected photo" >&2
"$BOUW/bench/velmora_fotos_bench" voorbeeld 12 24

if [ -x "$BOUW/bench/velmora_fotos_ui_bench" ]; then
  echo "== entering step 2 with 300 photos" >&2
  QT_QPA_PLATFORM=offscreen "$BOUW/bench/velmora_fotos_ui_bench" 300
fi
