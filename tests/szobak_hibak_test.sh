#!/usr/bin/env bash
# szobak_test.sh on a small tree of its own: a room that includes Qt, one
# above it or one beside it, a window room reaching sideways or into the
# command line, and a room it does not know each fail with their place; what
# the layering allows passes.
#   szobak_hibak_test.sh TESTS_FOLDER
set -euo pipefail
export LC_ALL=C  # the order the faults are told in
szkript="$1/szobak_test.sh"
mappa=$(mktemp -d)
trap 'rm -rf "$mappa"' EXIT
hiba=0

# fajl SRC PATH LINE...: a source of those lines.
fajl() {
  local gyoker=$1 ut=$2
  shift 2
  mkdir -p "$(dirname "$gyoker/$ut")"
  printf '%s\n' "$@" > "$gyoker/$ut"
}

# What the layering allows.
jo="$mappa/jo"
fajl "$jo" data/elem.h '#include <cstdint>' '#include <queue>'
fajl "$jo" listing/lista.cc '#include "listing/lista.h"' '#include "data/elem.h"'
fajl "$jo" nyomtatas/lap.cc '#include "listing/lista.h"' '#include "data/elem.h"'
fajl "$jo" kimutatas/kimutatas.cc '#include "listing/lista.h"'
fajl "$jo" nyilvantartas/olvasas.cc '#include "listing/lista.h"'
fajl "$jo" csere/import.cc '#include "nyilvantartas/olvasas.h"' '#include "data/elem.h"'
fajl "$jo" cli/main.cc '#include "csere/import.h"' '#include "kimutatas/kimutatas.h"' \
  '#include "nyomtatas/lap.h"' '#include "verzio.h"'
fajl "$jo" ui/alkalmazas/szoveg.h '#include <QString>' '#include "listing/lista.h"'
fajl "$jo" ui/csere/ablak.cc '#include "ui/alkalmazas/szoveg.h"' '#include "csere/import.h"'
fajl "$jo" ui/foablak/fo_ablak.cc '#include "ui/csere/ablak.h"' '#include "ui/kimutatas/k.h"'
fajl "$jo" ui/main.cc '#include "ui/foablak/fo_ablak.h"'
fajl "$jo" kep/main.cc '#include <QImage>'
if ! Kimenet=$(bash "$szkript" "$jo" 2>&1); then
  echo "a tree that keeps the layering failed:" >&2
  echo "$Kimenet" >&2
  hiba=1
fi

# Each fault once.
rossz="$mappa/rossz"
fajl "$rossz" data/elem.cc '#include "data/elem.h"' '#include "listing/lista.h"'
fajl "$rossz" listing/lista.h '#include <QString>'
fajl "$rossz" kimutatas/kimutatas.cc '#include "nyomtatas/lap.h"'
fajl "$rossz" nyilvantartas/sorrend.h '#include "csere/oszlopok.h"'
fajl "$rossz" csere/oszlopok.cc '#include "nyomtatas/lap.h"'
fajl "$rossz" cli/main.cc '#include "csere/import.h"' '#include <QCoreApplication>'
fajl "$rossz" cli/ablak.cc '#include "ui/foablak/fo_ablak.h"'
fajl "$rossz" ui/szerkeszto/ablak.cc '#include "cli/kapcsolok.h"' '#include "ui/csere/ablak.h"'
fajl "$rossz" ui/alkalmazas/szoveg.cc '#include "ui/dokumentum/lista.h"'
fajl "$rossz" uj/valami.cc '#include "data/elem.h"'
if Kimenet=$(bash "$szkript" "$rossz" 2>&1); then
  echo "a tree that breaks the layering passed" >&2
  hiba=1
fi
Vart="cli/ablak.cc:1 reaches up or sideways into ui/: cli/ is over data listing nyomtatas kimutatas kimutatas_pdf nyilvantartas csere
cli/main.cc:2 includes Qt (#include <QCoreApplication>): cli/ knows nothing of Qt
csere/oszlopok.cc:1 reaches up or sideways into nyomtatas/: csere/ is over nyilvantartas kimutatas listing data
data/elem.cc:2 reaches up or sideways into listing/: data/ is over nothing
kimutatas/kimutatas.cc:1 reaches up or sideways into nyomtatas/: kimutatas/ is over listing data
listing/lista.h:1 includes Qt (#include <QString>): listing/ knows nothing of Qt
nyilvantartas/sorrend.h:1 reaches up or sideways into csere/: nyilvantartas/ is over listing data
ui/szerkeszto/ablak.cc:1 reaches up or sideways into cli/: ui/ is over data listing nyomtatas kimutatas kimutatas_pdf nyilvantartas csere
uj/ is a room the layering does not know: give it its line in szobak_test.sh
ui/alkalmazas/szoveg.cc:1 reaches sideways into ui/dokumentum/
ui/szerkeszto/ablak.cc:2 reaches sideways into ui/csere/"
if [ "$Kimenet" != "$Vart" ]; then
  echo "the faults told:" >&2
  diff <(echo "$Vart") <(echo "$Kimenet") >&2 || true
  hiba=1
fi
exit $hiba
