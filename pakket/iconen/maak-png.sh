#!/usr/bin/env bash
# Renders velmora.svg to the PNG sizes of the hicolor theme (committed beside it, so a build
# needs no SVG renderer). Run again after changing the drawing; needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for maat in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$maat" -h "$maat" velmora.svg -o "velmora-$maat.png"
done
