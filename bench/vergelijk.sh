#!/usr/bin/env bash
# Compares the thumbnail step with other thumbnailers on 300 real photographs (Debian's
# mate-backgrounds and plasma-workspace-wallpapers), on one core and on all cores.
#
#   bench/vergelijk.sh <build folder configured with -DVELMORA_BENCH=ON>
#
# Needs: apt-get, dpkg-deb, taskset, libvips-tools, graphicsmagick, imagemagick; sharp is
# added when npm can install it. The photos are unpacked into a temporary folder and removed
# afterwards. Every tool makes 150x150-box thumbnails at quality 90.
set -euo pipefail

BOUW=${1:?build folder}
BENCH=$(realpath "$BOUW/bench/velmora_bench")
N=$(nproc)
WERK=$(mktemp -d)
trap 'rm -rf "$WERK"' EXIT
cd "$WERK"

echo "== photos" >&2
apt-get download mate-backgrounds plasma-workspace-wallpapers >/dev/null 2>&1
for d in *.deb; do dpkg-deb -x "$d" pakket; done
# Distinct files only (the wallpaper packages link one picture under several names).
find pakket -type f -iname '*.jpg' -print0 | xargs -0 md5sum | sort -k1,1 -u | cut -c35- | sort > bronnen.txt
mapfile -t bronnen < bronnen.txt
mkdir fotos
# 100 camera-sized photos of 4000x3000 made from the largest pictures, 200 at their own sizes.
groot=()
for b in "${bronnen[@]}"; do
  w=$(identify -format '%w' "$b[0]" 2>/dev/null || echo 0)
  [ "$w" -ge 2560 ] && groot+=("$b")
done
for i in $(seq 0 99); do
  b=${groot[$((i % ${#groot[@]}))]}
  if [ "$i" -lt "${#groot[@]}" ]; then
    /usr/bin/convert "$b" -resize '4000x3000!' -quality 92 "fotos/$(printf 'c%03d' "$i").jpg"
  else
    cp "fotos/$(printf 'c%03d' $((i % ${#groot[@]}))).jpg" "fotos/$(printf 'c%03d' "$i").jpg"
  fi
done
for i in $(seq 0 199); do
  cp "${bronnen[$((i % ${#bronnen[@]}))]}" "fotos/$(printf 'm%03d' "$i").jpg"
done
echo "$(ls fotos | wc -l) photos, $(du -sm fotos | cut -f1) MB, $N cores" >&2

SHARP=0
if mkdir sharp && (cd sharp && npm install --silent sharp >/dev/null 2>&1); then SHARP=1; fi
cat > sharp/duim.js <<'EOF'
const sharp = require('sharp');
const fs = require('fs');
const path = require('path');
const [map, uit, parallel] = process.argv.slice(2);
if (parallel === '1') sharp.concurrency(1);
const namen = fs.readdirSync(map).filter((n) => n.endsWith('.jpg')).sort();
let volgende = 0;
async function werker() {
  while (volgende < namen.length) {
    const n = namen[volgende++];
    await sharp(path.join(map, n), { failOn: 'none' }).resize(150, 150, { fit: 'inside' }).jpeg({ quality: 90 }).toFile(path.join(uit, n));
  }
}
Promise.all(Array.from({ length: Number(parallel) }, werker));
EOF

nu() { date +%s.%N; }
declare -A tijd
meet() {  # meet <key> <command...>: best of three runs
  local beste=""
  for _ in 1 2 3; do
    rm -rf uit && mkdir uit
    local t0; t0=$(nu)
    "${@:2}" >/dev/null 2>&1
    local t; t=$(echo "$(nu) - $t0" | bc)
    if [ -z "$beste" ] || [ "$(echo "$t < $beste" | bc)" = 1 ]; then beste=$t; fi
  done
  tijd[$1]=$beste
  echo "$1 $beste s" >&2
}

een() { taskset -c 0 env OMP_NUM_THREADS=1 MAGICK_THREAD_LIMIT=1 VIPS_CONCURRENCY=1 UV_THREADPOOL_SIZE=1 "$@"; }
# Each tool over the folder with P processes at a time (one process per photo for gm and convert,
# as they are used; vipsthumbnail takes ten photos per process).
cat > gm.sh <<'EOF2'
ls fotos/*.jpg | xargs -P "$1" -I{} sh -c 'gm convert -size 300x300 "$1" -thumbnail 150x150 -quality 90 "uit/$(basename "$1")"' _ {}
EOF2
cat > im.sh <<'EOF2'
ls fotos/*.jpg | xargs -P "$1" -I{} sh -c '/usr/bin/convert -define jpeg:size=300x300 "$1" -thumbnail 150x150 -quality 90 "uit/$(basename "$1")"' _ {}
EOF2
cat > vips.sh <<'EOF2'
ls fotos/*.jpg | xargs -P "$1" -n 10 vipsthumbnail -s 150x150 -o "$PWD/uit/%s_tn.jpg[Q=90]"
EOF2

echo "== timing (best of 3, whole runs)" >&2
meet velmora1 een "$BENCH" eerste fotos 1
meet velmoraN "$BENCH" eerste fotos "$N"
meet vloer1 een "$BENCH" vloer fotos 1
meet vloerN "$BENCH" vloer fotos "$N"
meet vips1 een bash vips.sh 1
meet vipsN env VIPS_CONCURRENCY=1 bash vips.sh "$N"
meet gm1 een bash gm.sh 1
meet gmN env OMP_NUM_THREADS=1 bash gm.sh "$N"
meet im1 een bash im.sh 1
meet imN env MAGICK_THREAD_LIMIT=1 bash im.sh "$N"
if [ "$SHARP" = 1 ]; then
  meet sharp1 een node sharp/duim.js fotos uit 1
  meet sharpN node sharp/duim.js fotos uit "$N"
fi

# The step's own figures: first run, unchanged rerun, peak memory.
echo "== velmora step detail" >&2
een "$BENCH" stap fotos 1
"$BENCH" stap fotos "$N"
een "$BENCH" vloer fotos 1
"$BENCH" vloer fotos "$N"

echo
echo "| tool | 1 core (s) | x velmora | $N cores (s) | x velmora |"
echo "|---|---|---|---|---|"
rij() {
  printf '| %s | %.2f | %.2f | %.2f | %.2f |\n' "$1" "${tijd[${2}1]}" "$(echo "${tijd[${2}1]} / ${tijd[velmora1]}" | bc -l)" \
    "${tijd[${2}N]}" "$(echo "${tijd[${2}N]} / ${tijd[velmoraN]}" | bc -l)"
}
rij "velmora thumbnail step" velmora
rij "libjpeg-turbo floor" vloer
rij "vipsthumbnail" vips
rij "GraphicsMagick" gm
rij "ImageMagick" im
[ "$SHARP" = 1 ] && rij "sharp" sharp
exit 0
