# The set-up the Chromium tests share, sourced with their four arguments (VOORBEELD-PROGRAMMA
# GENEREER-PROGRAMMA PROGRAMMAMAP WERKMAP): sets voorbeeld, genereer, programma, werk and chromium;
# skips (exit 77) when Node.js, npm or Chromium is missing, ending the message with zonder_node or
# zonder_chromium when the caller set them; installs the test tools at the versions of
# tests/templates/npm/package-lock.json once per working folder (again when the lock file changes).
# Needs hier: the folder of the test scripts.
if [ $# -ne 4 ]; then
  echo "Gebruik: $0 velmora-voorbeeld velmora-genereer programmamap werkmap" >&2
  exit 2
fi
voorbeeld=$1 genereer=$2 programma=$3 werk=$4

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "OVERGESLAGEN: Node.js en npm zijn niet geinstalleerd${zonder_node-}." >&2
  exit 77
fi
chromium=${VELMORA_CHROMIUM:-$(command -v chromium || true)}
if [ -z "$chromium" ] || ! [ -x "$chromium" ]; then
  echo "OVERGESLAGEN: Chromium is niet geinstalleerd${zonder_chromium-}." >&2
  exit 77
fi

mkdir -p "$werk/npm"
if ! [ -d "$werk/npm/node_modules" ] || ! cmp -s "$hier/npm/package-lock.json" "$werk/npm/package-lock.json"; then
  cp "$hier/npm/package.json" "$hier/npm/package-lock.json" "$werk/npm/"
  npm ci --prefix "$werk/npm" --no-audit --no-fund --loglevel=error >&2
fi
