#!/usr/bin/env bash
# Compares a whole new gallery with web-sized photos against the gallery generators people use
# instead, on the 300 wallpapers of bench/vergelijk.sh (mixed sizes up to 18 megapixels, many
# progressive), every tool once, side by side in one run:
#   velmora-genereer --nieuw --verklein 1600   the whole command: copies, thumbnails, pages
#   fgallery -j <cores>, thumbsup --concurrency <cores>, lazygal (one core)
# and the web-size step alone: on all cores with the share of them it keeps busy (CPU time /
# (wall time x cores)), and on one core against vipsthumbnail doing the same resize (fit
# 1600 x 1600, never enlarge, quality 90).
#
#   bench/webformaat.sh <build folder configured with -DVELMORA_BENCH=ON>
#
# Needs (VELMORA_MET_BENCH=1 scripts/installeer-afhankelijkheden.sh): the two wallpaper packages,
# libvips-tools, fgallery, lazygal, graphicsmagick and libimage-exiftool-perl (for thumbsup), bc,
# and npm: thumbsup 2.18.0 is installed with npm into <build>/bench/thumbsup when it is not there
# yet (left out when npm cannot). The corpus and the galleries are made in a temporary folder and
# removed afterwards. Other work on the machine shows in the figures: the load average is printed
# with them.
set -euo pipefail

BOUW=$(realpath "${1:?build folder}")
BRON=$(realpath "$(dirname "$0")/..")
WEB="$BOUW/bench/velmora_webformaat_bench"
GENEREER="$BOUW/src/cli/velmora-genereer"
N=$(nproc)
WERK=$(mktemp -d)
trap 'rm -rf "$WERK"' EXIT

for pakket in mate-backgrounds plasma-workspace-wallpapers libvips-tools fgallery lazygal; do
  dpkg-query -W -f='${Status}' "$pakket" 2>/dev/null | grep -q 'install ok installed' || {
    echo "$pakket ontbreekt: VELMORA_MET_BENCH=1 scripts/installeer-afhankelijkheden.sh" >&2; exit 2; }
done

# ---- corpus and program folder ---------------------------------------------------------------
# The wallpapers as bench/vergelijk.sh takes them: distinct files, cycled to 300.
find /usr/share/backgrounds/mate /usr/share/wallpapers -type f -iname '*.jpg' -print0 | xargs -0 md5sum |
  sort -k1,1 -u | cut -c35- | sort > "$WERK/bronnen.txt"
mapfile -t bronnen < "$WERK/bronnen.txt"
mkdir -p "$WERK/behang"
for i in $(seq 0 299); do cp "${bronnen[$((i % ${#bronnen[@]}))]}" "$WERK/behang/$(printf 'w%03d' "$i").jpg"; done
# A program folder whose galleries hold all 300 photos.
cp -r "$BRON/programma" "$WERK/programma"
sed -i 's/^MaximumAantal=.*/MaximumAantal=300/' "$WERK/programma/Velmo.ini"

# ---- peers -----------------------------------------------------------------------------------
THUMBSUP=0
TS="$BOUW/bench/thumbsup"
if [ ! -x "$TS/node_modules/.bin/thumbsup" ] && command -v npm >/dev/null; then
  mkdir -p "$TS"
  # npm here runs no install scripts: the native module of its database is built by hand.
  (cd "$TS" && npm install --silent --no-audit --no-fund thumbsup@2.18.0 >/dev/null 2>&1 &&
     cd node_modules/better-sqlite3 && npx --yes node-gyp rebuild --release >/dev/null 2>&1) || true
fi
[ -x "$TS/node_modules/.bin/thumbsup" ] && THUMBSUP=1

# ---- timing ----------------------------------------------------------------------------------
declare -A wand cpu
# meet <key> <command...>: one run into a fresh output folder $WERK/uit/<key>.
meet() {
  local sleutel=$1
  shift
  rm -rf "$WERK/uit"
  mkdir -p "$WERK/uit"
  /usr/bin/time -o "$WERK/tijd" -f '%e %U %S' "$@" >"$WERK/$sleutel.uit" 2>&1 || echo "$sleutel: fout (zie hieronder)" >&2
  local e u s
  read -r e u s < <(tail -1 "$WERK/tijd")
  wand[$sleutel]=$e
  cpu[$sleutel]=$(echo "$u + $s" | bc)
  printf '%-10s %7.2f s wall %7.2f s CPU  (load %s)\n' "$sleutel" "$e" "${cpu[$sleutel]}" \
    "$(cut -d' ' -f1 /proc/loadavg)" >&2
}
U="$WERK/uit/galerij"
echo "== $N cores; $(du -sm "$WERK/behang" | cut -f1) MB wallpapers" >&2
meet velmora "$GENEREER" --programmamap "$WERK/programma" --nieuw "$WERK/behang" "$U" --verklein 1600
grep -q "300 foto('s) gekopieerd" "$WERK/velmora.uit" || { cat "$WERK/velmora.uit" >&2; exit 1; }
meet fgallery fgallery -j "$N" "$WERK/behang" "$U" "Bench"
[ "$THUMBSUP" = 1 ] && meet thumbsup "$TS/node_modules/.bin/thumbsup" --input "$WERK/behang" --output "$U" \
  --concurrency "$N" --photo-preview resize --photo-download link --cleanup false
meet lazygal lazygal -o "$U" --image-size=small=150x150,medium=1600x1600 "$WERK/behang"

# The web-size step alone: its own figures (wall, CPU, busy share) from one run on all cores.
"$WEB" "$WERK/behang" "$WERK/uit/stap" 1600 > "$WERK/stap.uit"
waarde() { sed -n "s/.*\b$1=\([0-9.]*\).*/\1/p" "$WERK/$2.uit"; }
printf 'web-size step, %d cores: %s s wall, %s s CPU, %.0f %% busy (load %s)\n' "$N" "$(waarde wand_s stap)" \
  "$(waarde cpu_s stap)" "$(echo "100 * $(waarde bezet stap)" | bc -l)" "$(cut -d' ' -f1 /proc/loadavg)" >&2
# One core: the step against vipsthumbnail, ten photos per process as bench/vergelijk.sh runs it.
EEN=(taskset -c 0 env VIPS_CONCURRENCY=1)
rm -rf "$WERK/uit" && mkdir -p "$WERK/uit"
/usr/bin/time -o "$WERK/tijd" -f '%e' "${EEN[@]}" "$WEB" "$WERK/behang" "$WERK/uit/een" 1600 >/dev/null
een_velmora=$(tail -1 "$WERK/tijd")
mkdir -p "$WERK/uit/vips"
/usr/bin/time -o "$WERK/tijd" -f '%e' "${EEN[@]}" sh -c 'ls "$1"/*.jpg | xargs -n 10 vipsthumbnail -s "1600x1600>" \
  -o "$2/%s.jpg[Q=90]"' _ "$WERK/behang" "$WERK/uit/vips" >/dev/null 2>&1
een_vips=$(tail -1 "$WERK/tijd")
echo "one core: web-size step $een_velmora s, vipsthumbnail $een_vips s (load $(cut -d' ' -f1 /proc/loadavg))" >&2

# ---- table -----------------------------------------------------------------------------------
echo
echo "Seconds, one run each, $N cores; the whole gallery with photos web-sized to fit 1600 x 1600."
echo
echo "| tool | wall | CPU time | x Velmora's wall |"
echo "|---|---|---|---|"
peers=(fgallery)
[ "$THUMBSUP" = 1 ] && peers+=(thumbsup)
peers+=(lazygal)
for g in velmora "${peers[@]}"; do
  case $g in
    velmora) naam="velmora-genereer --nieuw --verklein 1600" ;;
    fgallery) naam="fgallery -j $N" ;;
    thumbsup) naam="thumbsup --concurrency $N" ;;
    lazygal) naam="lazygal (one core)" ;;
  esac
  printf '| %s | %.2f | %.2f | %.1f |\n' "$naam" "${wand[$g]}" "${cpu[$g]}" "$(echo "${wand[$g]} / ${wand[velmora]}" | bc -l)"
done
echo
printf '| web-size step | wall | CPU time | cores busy |\n|---|---|---|---|\n'
printf '| %d cores | %.2f | %.2f | %.0f %% |\n' "$N" "$(waarde wand_s stap)" "$(waarde cpu_s stap)" \
  "$(echo "100 * $(waarde bezet stap)" | bc -l)"
echo
printf '| one core, same resize | wall | x Velmora |\n|---|---|---|\n'
printf '| Velmora web-size step | %.2f | 1.0 |\n' "$een_velmora"
printf '| vipsthumbnail | %.2f | %.1f |\n' "$een_vips" "$(echo "$een_vips / $een_velmora" | bc -l)"
