#!/usr/bin/env bash
# Runs an end-to-end test of the desktop program (wizard.py, or the script named first) with
# Debian's Python, which has pyatspi. Exit status 77 (skipped) when the desktop tools are not
# installed.
#   start.sh [TEST.py] VELMORA VELMORA-VOORBEELD SCHERMAFDRUKMAP
set -euo pipefail
for nodig in Xvfb xdotool xmodmap import dbus-daemon dbus-send; do
  command -v "$nodig" >/dev/null || { echo "overgeslagen: $nodig ontbreekt"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "overgeslagen: at-spi2-core ontbreekt"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "overgeslagen: python3-pyatspi ontbreekt"; exit 77; }
test=wizard.py
case "${1:-}" in *.py) test=$1; shift ;; esac
exec /usr/bin/python3 "$(dirname "$0")/$test" "$@"
