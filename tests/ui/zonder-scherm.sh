#!/bin/bash
# velmora --help and --version print their text and exit 0 where there is no display at all.
# Usage: zonder-scherm.sh PATH-OF-VELMORA
set -u
programma=$1
fout=0
controleer() {  # option, extended regular expression for the whole output (trailing newlines off)
    local uit code
    uit=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programma" "$1" 2>&1)
    code=$?
    if [[ $code -ne 0 ]]; then
        echo "velmora $1: exit $code"; fout=1
    elif ! [[ $uit =~ $2 ]]; then
        echo "velmora $1: unexpected output:"; echo "$uit"; fout=1
    fi
}
controleer --version '^velmora [0-9]+\.[0-9]+\.[0-9]+$'
controleer --help '^Gebruik: velmora \[SCRIPT\]'$'\n''.*  --version '
controleer -h '^Gebruik: velmora \[SCRIPT\]'
exit $fout
