#!/usr/bin/env bash
# Compares the thumbnail step with other thumbnailers on two corpora of 300 photos each, on one
# core and on all cores, every tool once, side by side in one run:
#   telefoon  300 phone-sized photos (4000 x 3000, baseline 4:2:0, quality 92), made from the
#             largest wallpapers below (30 different pictures, each used ten times)
#   behang    300 photos cycling through the real JPEGs of Debian's mate-backgrounds and
#             plasma-workspace-wallpapers (mixed sizes up to 18 megapixels, many progressive)
#
#   bench/vergelijk.sh <build folder configured with -DVELMORA_BENCH=ON>
#
# Needs (VELMORA_MET_BENCH=1 scripts/installeer-afhankelijkheden.sh): taskset, bc, the two
# wallpaper packages, libvips-tools, graphicsmagick, imagemagick; sharp is installed with npm
# into <build>/bench/sharp when it is not there yet (left out when npm cannot). Every tool makes
# 150 x 150-box thumbnails at quality 90 of every photo. The corpora are made in a temporary
# folder and removed afterwards.
#
# Per tool and corpus: the wall time on one core (pinned to core 0, every thread limit at 1) and
# on all cores, and on all cores the share of the cores kept busy: CPU time / (wall time x cores).
# Other work on the machine shows in the figures: the load average is printed with them.
set -euo pipefail

BOUW=$(realpath "${1:?build folder}")
BENCH="$BOUW/bench/velmora_bench"
GENEREER="$BOUW/src/cli/velmora-genereer"
N=$(nproc)
WERK=$(mktemp -d)
trap 'rm -rf "$WERK"' EXIT

for pakket in mate-backgrounds plasma-workspace-wallpapers; do
  dpkg-query -W -f='${Status}' "$pakket" 2>/dev/null | grep -q 'install ok installed' || {
    echo "$pakket ontbreekt: VELMORA_MET_BENCH=1 scripts/installeer-afhankelijkheden.sh" >&2; exit 2; }
done

# ---- corpora ---------------------------------------------------------------------------------
# Distinct files only (the wallpaper packages link one picture under several names).
find /usr/share/backgrounds/mate /usr/share/wallpapers -type f -iname '*.jpg' -print0 | xargs -0 md5sum |
  sort -k1,1 -u | cut -c35- | sort > "$WERK/bronnen.txt"
mapfile -t bronnen < "$WERK/bronnen.txt"
mkdir -p "$WERK/behang" "$WERK/telefoon" "$WERK/bron4000"
for i in $(seq 0 299); do cp "${bronnen[$((i % ${#bronnen[@]}))]}" "$WERK/behang/$(printf 'w%03d' "$i").jpg"; done
groot=()
for b in "${bronnen[@]}"; do
  w=$(identify -format '%w' "$b[0]" 2>/dev/null || echo 0)
  [ "$w" -ge 2560 ] && groot+=("$b")
done
for i in $(seq 0 29); do echo "$i ${groot[$((i % ${#groot[@]}))]}"; done |
  xargs -P "$N" -L 1 sh -c '/usr/bin/convert "$1" -flop -roll +$(($0 * 97))+0 -resize "4000x3000!" \
    -sampling-factor 2x2 -interlace none -quality 92 "'"$WERK"'/bron4000/$(printf "t%02d" "$0").jpg"'
for i in $(seq 0 299); do cp "$WERK/bron4000/$(printf 't%02d' $((i % 30))).jpg" "$WERK/telefoon/$(printf 'p%03d' "$i").jpg"; done

# A gallery script over a corpus folder, for the whole velmora-genereer run.
maak_script() {
  local map=$1 n=0 fotos=""
  for f in $(cd "$map" && ls -- *.jpg | sort); do
    n=$((n + 1))
    fotos+=$(printf '[Foto%03d]\r\nFoto=%s\r\nBijschrift=Foto %d\r\n' "$n" "$f" "$n")$'\n'
  done
  {
    printf '[Velmora]\r\nVersie=0.1\r\n[Algemeen]\r\nUitvoerDir=C:%s\r\nTitel=Bench\r\nThumbnails=1\r\nAantalFotos=%d\r\n' \
      "$(echo "$map" | tr '/' '\\')" "$n"
    printf '%s' "$fotos" | tr -d '\n'
    printf '[Instellingen]\r\nSjabloon=Klassiek\r\n'
  } > "$WERK/$(basename "$map").vms"
}
maak_script "$WERK/behang"
maak_script "$WERK/telefoon"

# ---- peers -----------------------------------------------------------------------------------
SHARP=0
if [ ! -d "$BOUW/bench/sharp/node_modules/sharp" ] && command -v npm >/dev/null; then
  mkdir -p "$BOUW/bench/sharp"
  (cd "$BOUW/bench/sharp" && npm install --silent --no-audit --no-fund sharp >/dev/null 2>&1) || true
fi
[ -d "$BOUW/bench/sharp/node_modules/sharp" ] && SHARP=1
cat > "$WERK/duim.js" <<'EOF'
// sharp over a folder: `parallel` photos at a time, each on one libvips thread.
const sharp = require(process.env.SHARP_MAP + '/node_modules/sharp');
const fs = require('fs');
const path = require('path');
const [map, uit, parallel] = process.argv.slice(2);
sharp.concurrency(1);
sharp.cache(false);
const namen = fs.readdirSync(map).filter((n) => n.endsWith('.jpg')).sort();
let volgende = 0;
async function werker() {
  while (volgende < namen.length) {
    const n = namen[volgende++];
    await sharp(path.join(map, n), { failOn: 'none' }).resize(150, 150, { fit: 'inside' }).jpeg({ quality: 90 })
      .toFile(path.join(uit, n));
  }
}
Promise.all(Array.from({ length: Number(parallel) }, werker));
EOF
# Each tool over a folder with P processes at a time: one process per photo for gm and convert,
# as they are used; vipsthumbnail takes ten photos per process.
cat > "$WERK/gm.sh" <<'EOF'
ls "$2"/*.jpg | xargs -P "$1" -I{} sh -c 'gm convert -size 300x300 "$1" -thumbnail 150x150 -quality 90 "$2/$(basename "$1")"' _ {} "$3"
EOF
cat > "$WERK/im.sh" <<'EOF'
ls "$2"/*.jpg | xargs -P "$1" -I{} sh -c '/usr/bin/convert -define jpeg:size=300x300 "$1" -thumbnail 150x150 -quality 90 "$2/$(basename "$1")"' _ {} "$3"
EOF
cat > "$WERK/vips.sh" <<'EOF'
ls "$2"/*.jpg | xargs -P "$1" -n 10 vipsthumbnail -s 150x150 -o "$3/%s_tn.jpg[Q=90]"
EOF

# ---- timing ----------------------------------------------------------------------------------
declare -A wand cpu
EEN=(taskset -c 0 env OMP_NUM_THREADS=1 MAGICK_THREAD_LIMIT=1 VIPS_CONCURRENCY=1 UV_THREADPOOL_SIZE=1)
# meet <key> <corpus> <command...>: one run, on the corpus without anything a run made before.
meet() {
  local sleutel=$1 corpus=$2
  shift 2
  rm -rf "$WERK/uit"
  mkdir -p "$WERK/uit"
  find "$WERK/$corpus" -mindepth 1 ! -name '[wp][0-9][0-9][0-9].jpg' -delete
  /usr/bin/time -o "$WERK/tijd" -f '%e %U %S' "$@" >/dev/null 2>&1 || true
  local e u s
  read -r e u s < <(tail -1 "$WERK/tijd")
  wand[$sleutel]=$e
  cpu[$sleutel]=$(echo "$u + $s" | bc)
  printf '%-22s %6.2f s wall %6.2f s CPU  (load %s)\n' "$sleutel" "$e" "${cpu[$sleutel]}" \
    "$(cut -d' ' -f1 /proc/loadavg)" >&2
}

gereedschappen=(velmora genereer vips gm im)
[ "$SHARP" = 1 ] && gereedschappen+=(sharp)
voer_uit() {  # voer_uit <tool> <corpus> <1|N>
  local p=$3 r="$WERK/$2" u="$WERK/uit"
  local pre=()
  [ "$p" = 1 ] && pre=("${EEN[@]}")
  case $1 in
    velmora) meet "$1-$2-$p" "$2" "${pre[@]}" "$BENCH" eerste "$r" "$p" ;;
    genereer)
      meet "$1-$2-$p" "$2" "${pre[@]}" "$GENEREER" "$WERK/$2.vms" ;;
    vloer) meet "$1-$2-$p" "$2" "${pre[@]}" "$BENCH" vloer "$r" "$p" ;;
    vips) meet "$1-$2-$p" "$2" "${pre[@]}" env VIPS_CONCURRENCY=1 bash "$WERK/vips.sh" "$p" "$r" "$u" ;;
    gm) meet "$1-$2-$p" "$2" "${pre[@]}" env OMP_NUM_THREADS=1 bash "$WERK/gm.sh" "$p" "$r" "$u" ;;
    im) meet "$1-$2-$p" "$2" "${pre[@]}" env MAGICK_THREAD_LIMIT=1 bash "$WERK/im.sh" "$p" "$r" "$u" ;;
    sharp) meet "$1-$2-$p" "$2" "${pre[@]}" env SHARP_MAP="$BOUW/bench/sharp" UV_THREADPOOL_SIZE="$p" \
             node "$WERK/duim.js" "$r" "$u" "$p" ;;
  esac
}

echo "== $N cores; $(du -sm "$WERK/telefoon" | cut -f1) MB phone photos, $(du -sm "$WERK/behang" | cut -f1) MB wallpapers" >&2
for corpus in telefoon behang; do
  for p in 1 "$N"; do
    for g in "${gereedschappen[@]}" vloer; do voer_uit "$g" "$corpus" "$p"; done
  done
done

# ---- table -----------------------------------------------------------------------------------
naam() {
  case $1 in
    velmora) echo "Velmora thumbnail step" ;;
    genereer) echo "velmora-genereer, whole run" ;;
    vloer) echo "libjpeg-turbo floor (plain scaled decode + resample + encode)" ;;
    vips) echo "vipsthumbnail" ;;
    gm) echo "GraphicsMagick" ;;
    im) echo "ImageMagick" ;;
    sharp) echo "sharp" ;;
  esac
}
echo
echo "Seconds, one run each, $N cores; busy = CPU time / (wall time x $N)."
for corpus in telefoon behang; do
  echo
  echo "| $corpus | one core | CPU time | $N cores | CPU time | cores busy | x one-core wall |"
  echo "|---|---|---|---|---|---|---|"
  for g in "${gereedschappen[@]}" vloer; do
    e1=${wand[$g-$corpus-1]} c1=${cpu[$g-$corpus-1]} en=${wand[$g-$corpus-$N]} cn=${cpu[$g-$corpus-$N]}
    printf '| %s | %.2f | %.2f | %.2f | %.2f | %.0f %% | %.1f |\n' "$(naam "$g")" "$e1" "$c1" "$en" "$cn" \
      "$(echo "100 * $cn / ($en * $N)" | bc -l)" "$(echo "$e1 / $en" | bc -l)"
  done
done
