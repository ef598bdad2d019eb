#!/usr/bin/env bash
# Start-up time of the installed desktop program: builds the Debian package (scripts/pakket.sh),
# unpacks it into a temporary root (the same files an installation puts under /usr, found by
# the program beside itself), and measures start to main window painted under Xvfb
# (bench/startmeting.py; needs python3-xlib, VELMORA_MET_BENCH=1 installs it).
#   start.sh [AANTAL]
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(bash scripts/pakket.sh | tail -n 1)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
echo "pakket: $(basename "$deb"), uitgepakt in $root"
/usr/bin/python3 bench/startmeting.py "$root/usr/bin/velmora" "${1:-15}"
