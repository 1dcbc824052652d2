#!/usr/bin/env bash
# A window program's --help and --version, with no display at all: they
# answer before Qt starts; a command line the window does not take. The same program started without them must fail
# here, or the test would prove nothing.
#   indito_kapcsolok_test.sh PROGRAM NAME VERSION
set -u
program=$1 nev=$2 verzio=$3
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
hibak=0
hiba() { echo "$nev: $*" >&2; hibak=$((hibak + 1)); }
ki=$(mktemp) hk=$(mktemp)
# Qt's own: a runtime folder of the user's, so that Qt says nothing of it.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -f "$ki" "$hk"; rm -rf "$XDG_RUNTIME_DIR"' EXIT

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

# What Qt leaves of the line is the window's: one data file. Anything else
# is a usage error, said as the command line says one: status 2, the reason
# and the hint, and no window. Qt's own options are Qt's.
hasznalat() {  # hasznalat REASON ARG...
  local ok=$1
  shift
  futtat -platform offscreen "$@"
  [ $kod -eq 2 ] || hiba "$*: exit status $kod"
  [ "$(cat "$hk")" = "$nev: $ok
Próbálja: $nev --help" ] || hiba "$* said: $(cat "$hk")"
  [ -s "$ki" ] && hiba "$* wrote to stdout: $(cat "$ki")"
}
hasznalat 'ismeretlen kapcsoló: "--foo"' --foo
hasznalat 'ismeretlen kapcsoló: "--foo"' -style fusion a.dat --foo
hasznalat 'egyetlen fájlnév kell, 2 érkezett' a.dat b.dat

futtat
[ $kod -ne 0 ] || hiba "started without a display; the checks above prove nothing"

[ $hibak -eq 0 ] || exit 1
echo "$nev: --help and --version need no display"
