#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs every target for N seconds (default 30), all
# at the same time. Each target starts from its seed corpus in fuzz/corpus/<target>; inputs it
# finds go to a working corpus in the build folder, never into the committed seeds. A crash,
# a sanitizer report, a broken property, a leak, a timeout or running out of memory fails the
# run; the input is left in <build>/artefacten/<target>/.
#
#   scripts/fuzz.sh [seconds] [target ...]     build folder: $VELMORA_FUZZ_BUILD or build/fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
bron=$(pwd)

seconden=${1:-30}
shift || true
bouw=${VELMORA_FUZZ_BUILD:-build/fuzz}
mkdir -p "$bouw"
bouw=$(cd "$bouw" && pwd)

echo "== Fuzz build (clang, libFuzzer + ASan + UBSan) in $bouw"
cmake -S "$bron" -B "$bouw" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_DESKTOP=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF -DVELMORA_WERROR="${VELMORA_WERROR:-OFF}" >/dev/null
cmake --build "$bouw" -j "$(nproc)"

# VELMORA_FUZZ_SEED fixes the mutation sequence (CI: a run repeats the same inputs); unset, every run
# explores anew.
zaad=${VELMORA_FUZZ_SEED:-}

doelen=("$@")
if [ ${#doelen[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do doelen+=("$(basename "$f" .cpp)"); done
fi

# Longest input per target: a script or template is text of some kilobytes, a photo header
# needs room for segments in front of the frame.
max_len() {
  case "$1" in
    fuzz_script|fuzz_sjabloon) echo 32768 ;;
    fuzz_codec|fuzz_afmetingen|fuzz_engine) echo 16384 ;;
    *) echo 8192 ;;
  esac
}

# The targets that read photos get the JPEG marker dictionary, those that read scripts and
# templates the text dictionary (the UTF-8 byte-order mark among its words).
woordenboek() {
  case "$1" in
    fuzz_codec|fuzz_afmetingen|fuzz_engine) echo "-dict=$bron/fuzz/jpeg.dict" ;;
    fuzz_script|fuzz_sjabloon) echo "-dict=$bron/fuzz/tekst.dict" ;;
  esac
}

echo "== Fuzzing ${#doelen[@]} targets for $seconden s each, in parallel"
pids=()
for d in "${doelen[@]}"; do
  werk="$bouw/werkcorpus/$d"
  art="$bouw/artefacten/$d"
  mkdir -p "$werk" "$art" "fuzz/corpus/$d"
  (
    cd "$art"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$bouw/fuzz/$d" -max_total_time="$seconden" -rss_limit_mb=2048 -timeout=25 ${zaad:+-seed="$zaad"} \
      -max_len="$(max_len "$d")" $(woordenboek "$d") -print_final_stats=1 -artifact_prefix="$art/" \
      "$werk" "$bron/fuzz/corpus/$d" >"$bouw/$d.log" 2>&1
  ) &
  pids+=($!)
done

fout=0
for i in "${!doelen[@]}"; do
  d=${doelen[$i]}
  if wait "${pids[$i]}"; then uitslag=ok; else uitslag=FOUT; fout=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$bouw/$d.log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]*' "$bouw/$d.log" | tail -1 || true)
  printf '%-20s %-5s %12s runs  %s\n' "$d" "$uitslag" "$runs" "$cov"
  if [ "$uitslag" = FOUT ]; then
    echo "---- $d: end of $bouw/$d.log"
    tail -n 60 "$bouw/$d.log"
    ls -l "$bouw/artefacten/$d" || true
  fi
done
exit $fout
