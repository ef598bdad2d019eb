#!/usr/bin/env bash
# Builds Velmora and runs every test: an optimised build, the Debian package and its checks, then a build under
# AddressSanitizer + UndefinedBehaviorSanitizer, then every fuzz target for 30 seconds and the
# generation tests under valgrind. Any failure, sanitizer or valgrind report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/installeer-afhankelijkheden.sh

jobs=$(nproc)
# Every build of this run treats a compiler warning as an error, the fuzz build included.
export VELMORA_WERROR=ON

echo "== Optimised build and tests"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_WERROR=ON >/dev/null
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

# The unit suite once more in one process, three times over in a new random order each time: a
# test that leans on what an earlier test left behind, or on running once, fails here.
echo "== Unit suite repeated and shuffled"
build/release/tests/velmora_tests --gtest_repeat=3 --gtest_shuffle --gtest_brief=1

echo "== Debian package: lintian, desktop entry, AppStream, MIME type, the installed programs"
bash tests/pakket/controleer-pakket.sh --uit build/release

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build and tests"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_WERROR=ON >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== Fuzz smoke run: every libFuzzer target for 30 s from a fixed seed (clang, ASan + UBSan)"
VELMORA_FUZZ_SEED=1 bash scripts/fuzz.sh 30

# The generation tests once under valgrind, on the optimised build above (no sanitizer runtime,
# which valgrind cannot run beside). Any memory error or definite leak fails the run; the
# suppressions cover only GoogleTest printing the padding of test parameters.
echo "== Valgrind over the generation tests"
generatie='*MaakHTMLTest.*:*TitelpaginaTest.*:*Overzicht*.*:*FotopaginasTest.*:*OpmaakbestandTest.*'
generatie+=':*SjabloonBestandenTest.*:*NavigatieTest.*:*MetaTest.*:*ThumbnailsTest.*:*ParallelTest.*'
generatie+=':*GeneratieFoutenTest.*:*VolleSchijfTest.*:*AlleenLezenTest.*:*VerdwijnendeFotoTest.*:*OnleesbaarSjabloonTest.*'
rapport=build/release/valgrind-generatie.xml
rm -f "$rapport"
valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite \
  --suppressions=tests/hardening/valgrind.supp --quiet \
  build/release/tests/velmora_tests --gtest_filter="$generatie" --gtest_brief=1 --gtest_output="xml:$rapport"
totaal=$(grep -o '<testsuites tests="[0-9]*" failures="[0-9]*"' "$rapport" | grep -o '[0-9][0-9]*' | head -1)
mislukt=$(grep -o '<testsuites tests="[0-9]*" failures="[0-9]*"' "$rapport" | grep -o '[0-9][0-9]*' | tail -1)
overgeslagen=$(grep -c 'result="skipped"' "$rapport" || true)
echo "valgrind: $((totaal - mislukt - overgeslagen)) passed, $mislukt failed, $overgeslagen skipped"
