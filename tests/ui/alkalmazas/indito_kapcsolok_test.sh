#!/usr/bin/env bash
# A window program's --help and --version, with no display at all: they
# answer before Qt starts. The same program started without them must fail
# here, or the test would prove nothing.
#   indito_kapcsolok_test.sh PROGRAM NAME VERSION
set -u
program=$1 nev=$2 verzio=$3
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
hibak=0
hiba() { echo "$nev: $*" >&2; hibak=$((hibak + 1)); }
ki=$(mktemp) hk=$(mktemp)
trap 'rm -f "$ki" "$hk"' EXIT

# futtat ARG...: runs the program with a time limit; status in $kod.
futtat() { timeout 20 "$program" "$@" > "$ki" 2> "$hk"; kod=$?; }

for kapcsolo in --version -V; do
  futtat "$kapcsolo"
  [ $kod -eq 0 ] || hiba "$kapcsolo: exit status $kod"
  [ "$(cat "$ki")" = "$nev $verzio" ] || hiba "$kapcsolo printed \"$(cat "$ki")\""
  [ -s "$hk" ] && hiba "$kapcsolo wrote to stderr: $(cat "$hk")"
done
for kapcsolo in --help -h; do
  futtat -platform xcb "$kapcsolo"
  [ $kod -eq 0 ] || hiba "$kapcsolo: exit status $kod"
  grep -q "^Használat: $nev \[Qt-kapcsolók\] \[FAJL\]$" "$ki" ||
    hiba "$kapcsolo printed no usage naming FAJL: $(cat "$ki")"
  [ -s "$hk" ] && hiba "$kapcsolo wrote to stderr: $(cat "$hk")"
done

timeout 20 "$program" --help > /dev/full 2> "$hk"
kod=$?
[ $kod -eq 1 ] || hiba "--help to a full device: exit status $kod"
grep -q "a kimenet nem írható" "$hk" || hiba "--help to a full device says: $(cat "$hk")"

futtat
[ $kod -ne 0 ] || hiba "started without a display; the checks above prove nothing"

[ $hibak -eq 0 ] || exit 1
echo "$nev: --help and --version need no display"
