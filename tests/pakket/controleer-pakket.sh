#!/usr/bin/env bash
# Checks the Debian package: builds it (scripts/pakket.sh), then lintian (no errors), the
# desktop entry, the AppStream description, the MIME type, the declared dependencies, and the
# installed programs working from the unpacked package without any environment variable and
# without writing into their program folder.
#   controleer-pakket.sh                 the package as scripts/pakket.sh builds it (build/pakket)
#   controleer-pakket.sh --uit BOUWMAP   the package of a build folder that is already built
#                                        (the test script's optimised build: only cpack runs)
set -euo pipefail
bron=$(cd "$(dirname "$0")/../.." && pwd)
if [ "${1:-}" = --uit ]; then
  bouw=$(cd "$2" && pwd)
  (cd "$bouw" && rm -f velmora_*.deb && cpack -G DEB >cpack.log 2>&1) || { cat "$bouw/cpack.log" >&2; exit 1; }
  deb=$(ls "$bouw"/velmora_*.deb)
else
  bouw=$bron/build/pakket
  deb=$(bash "$bron/scripts/pakket.sh" "$bouw" | tail -n 1)
fi
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
fout() { echo "FOUT: $*" >&2; exit 1; }

echo "-- lintian $(basename "$deb")"
lintian --tag-display-limit 0 "$deb" 2>/dev/null >"$werk/lintian.txt" || true
grep -v '^I: \|^N: ' "$werk/lintian.txt" || true
if grep -q '^E: ' "$werk/lintian.txt"; then fout "lintian meldt fouten"; fi

dpkg-deb -x "$deb" "$werk/root"
usr=$werk/root/usr
echo "-- desktop-file-validate, appstreamcli validate"
desktop-file-validate "$usr/share/applications/velmora.desktop"
appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml >"$werk/appstream.txt" \
  || { cat "$werk/appstream.txt"; fout "AppStream-beschrijving afgekeurd"; }

echo "-- MIME type"
grep -q '^MimeType=application/x-velmora-script;$' "$usr/share/applications/velmora.desktop" \
  || fout "de desktop entry opent geen .vms-bestanden"
# As the desktop sees it once installed (the triggers of shared-mime-info and desktop-file-utils
# build these databases): a .vms file is a gallery script, and Velmora opens it.
cp -r "$usr/share" "$werk/share"
update-mime-database "$werk/share/mime" 2>/dev/null
update-desktop-database "$werk/share/applications"
grep -qx '50:application/x-velmora-script:\*\.vms' "$werk/share/mime/globs2" \
  || fout "*.vms is geen application/x-velmora-script"
opener=$(env XDG_DATA_DIRS="$werk/share" XDG_DATA_HOME="$werk/leeg" XDG_CONFIG_HOME="$werk/leeg" \
  xdg-mime query default application/x-velmora-script)
[ "$opener" = velmora.desktop ] || fout ".vms-bestanden openen met '$opener'"

echo "-- dependencies"
afh=$(dpkg-deb -f "$deb" Depends)
echo "$afh"
for nodig in qt6-translations-l10n qt6-qpa-plugins libturbojpeg0 libexiv2; do
  [[ $afh == *"$nodig"* ]] || fout "Depends mist $nodig"
done
if [ -e "$usr/bin/velmora" ]; then
  [[ $afh == *libqt6widgets6* ]] || fout "Depends mist libqt6widgets6"
fi
for bestand in bin/velmora-genereer share/velmora/Velmo.ini share/velmora/vmicon.gif \
               share/velmora/GDIplus.txt share/velmora/Sjabloon/Modern/vmtitel.html \
               share/man/man1/velmora.1.gz share/man/man1/velmora-genereer.1.gz \
               share/icons/hicolor/scalable/apps/velmora.svg share/icons/hicolor/48x48/apps/velmora.png; do
  [ -e "$usr/$bestand" ] || fout "het pakket mist /usr/$bestand"
done

echo "-- the unpacked velmora-genereer finds its program folder and leaves it untouched"
album=$("$bouw/voorbeeld/velmora-voorbeeld" --album "$werk/album")
touch "$werk/stempel"
sleep 1
env -u VELMORA_PROGRAMMAMAP "$usr/bin/velmora-genereer" "$album" >"$werk/genereer.txt" \
  || { cat "$werk/genereer.txt"; fout "velmora-genereer uit het pakket faalt"; }
grep -q 'share\\velmora\\Sjabloon\\' "$werk/genereer.txt" || fout "sjablonen niet uit share/velmora gelezen"
[ -s "$werk/album/index.html" ] && [ -s "$werk/album/vmovz.html" ] || fout "geen galerij gemaakt"
veranderd=$(find "$usr/share/velmora" -newer "$werk/stempel")
[ -z "$veranderd" ] || fout "in de programmamap geschreven: $veranderd"
# The end-to-end test runs where the build runs it too (-DVELMORA_E2E=ON, the default).
if [ -e "$usr/bin/velmora" ] && grep -q '^VELMORA_E2E:BOOL=ON' "$bouw/CMakeCache.txt"; then
  echo "-- the end-to-end test on the unpacked velmora, which leaves its program folder untouched"
  touch "$werk/stempel"
  sleep 1
  e2e=0
  bash "$bron/tests/e2e/start.sh" "$usr/bin/velmora" "$bouw/voorbeeld/velmora-voorbeeld" \
    "$bouw/e2e-pakket" || e2e=$?
  if [ "$e2e" -ne 77 ]; then
    [ "$e2e" -eq 0 ] || fout "de end-to-end-test van het pakket faalt"
    veranderd=$(find "$usr/share/velmora" -newer "$werk/stempel")
    [ -z "$veranderd" ] || fout "velmora schreef in de programmamap: $veranderd"
  fi
fi
echo "pakket in orde: $deb"
