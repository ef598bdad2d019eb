#!/usr/bin/env bash
# Installs the Debian packages that building and testing Velmora need; installs only what is missing.
# Works as root (CI) and through sudo otherwise. Safe to run again.
set -euo pipefail

pakketten=(
  g++ cmake ninja-build pkg-config          # compiler and build
  libgtest-dev libgmock-dev                 # tests
  libturbojpeg0-dev libjpeg62-turbo-dev     # the JPEG codec
  libexiv2-dev                              # photo metadata (orientation)
  libicu-dev                                # Unicode case mapping and folding
  clang libclang-rt-14-dev                  # fuzz targets (libFuzzer)
  valgrind                                  # memory check of the generation tests
  chromium                                  # axe-core runs the template sets' pages in it
  dpkg-dev file lintian                     # the Debian package (cpack, shlibdeps) and its check
  appstream desktop-file-utils shared-mime-info xdg-utils
  qt6-translations-l10n qt6-qpa-plugins     # Qt's own texts in Dutch; the package depends on them
  qt6-base-dev                              # the desktop program (Qt 6 Widgets)
  xvfb xdotool x11-xserver-utils imagemagick dbus-daemon at-spi2-core   # the end-to-end test
  python3-pyatspi gir1.2-atspi-2.0 fonts-dejavu-core                    # of the desktop program
  rsync openssh-client openssh-server       # publishing over SSH; the test starts its own sshd
)
# html-validate for the template sets needs Node.js with npm; a Node.js from elsewhere will do.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  pakketten+=(nodejs npm)
fi
if [ "${VELMORA_MET_BENCH:-0}" = 1 ]; then
  pakketten+=(libbenchmark-dev libvips-tools graphicsmagick imagemagick python3-xlib libjpeg-turbo-progs bc)
  pakketten+=(mate-backgrounds plasma-workspace-wallpapers)   # the wallpaper corpus
  pakketten+=(fgallery lazygal libimage-exiftool-perl)       # the whole-gallery peers (bench/webformaat.sh)
fi

ontbreekt=()
for p in "${pakketten[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    ontbreekt+=("$p")
  fi
done
[ ${#ontbreekt[@]} -eq 0 ] && exit 0

echo "Installeren: ${ontbreekt[*]}"
als_root=()
if [ "$(id -u)" -ne 0 ]; then als_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update -qq
# No service may start during the install (openssh-server would leave an sshd on port 22): a
# policy-rc.d that refuses every start, and afterwards whatever was there before.
beleid=/usr/sbin/policy-rc.d
bewaard=""
if [ -e "$beleid" ]; then
  bewaard=$(mktemp)
  "${als_root[@]}" cp -p "$beleid" "$bewaard"
fi
herstel_beleid() {
  if [ -n "$bewaard" ]; then
    "${als_root[@]}" cp -p "$bewaard" "$beleid"
    "${als_root[@]}" rm -f "$bewaard"
  else
    "${als_root[@]}" rm -f "$beleid"
  fi
}
trap herstel_beleid EXIT
printf '#!/bin/sh\nexit 101\n' | "${als_root[@]}" tee "$beleid" >/dev/null
"${als_root[@]}" chmod 755 "$beleid"
"${als_root[@]}" apt-get install -y -qq --no-install-recommends "${ontbreekt[@]}"
