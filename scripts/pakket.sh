#!/usr/bin/env bash
# Builds the Debian package of Velmora: installs what the build needs first
# (scripts/installeer-afhankelijkheden.sh, its output on standard error), then an
# optimised build with Debian's hardening flags in build/pakket (or BOUWMAP), then cpack -G DEB.
# The last line printed is the path of the .deb.
#   pakket.sh [BOUWMAP]
# Install it with: sudo apt install ./velmora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/installeer-afhankelijkheden.sh >&2
bouw=${1:-build/pakket}

# The compiler and linker flags Debian builds its own packages with (fortify, stack
# protector, read-only relocations, immediate binding).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cflags=$(dpkg-buildflags --get CFLAGS) cxxflags=$(dpkg-buildflags --get CXXFLAGS)
cppflags=$(dpkg-buildflags --get CPPFLAGS) ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$bouw" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF \
  -DCMAKE_C_FLAGS="$cflags $cppflags" -DCMAKE_CXX_FLAGS="$cxxflags $cppflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$bouw" -j "$(nproc)"
(cd "$bouw" && rm -f velmora_*.deb && cpack -G DEB >cpack.log 2>&1) || { cat "$bouw/cpack.log" >&2; exit 1; }
ls "$(cd "$bouw" && pwd)"/velmora_*.deb
