#!/usr/bin/env bash
# Builds the Debian package and tries it as a user would: installs it with
# apt-get, generates and lists a file with the installed adatfeldolgozas-cli,
# starts the installed window programs on Qt's offscreen platform, validates
# the desktop entry and the metainfo, then removes the package and checks that
# nothing of it is left. Needs root on Debian; says so and does nothing elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ] || [ ! -f /etc/debian_version ]; then
  echo "csomag_proba: the package is tried only as root on Debian; skipped."
  exit 0
fi
if dpkg-query -W -f='${Status}' adatfeldolgozas 2>/dev/null | grep -q 'install ok installed'; then
  echo "csomag_proba: adatfeldolgozas is installed already; not touching it." >&2
  exit 1
fi

cmake -S . -B build-csomag -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DADATFELDOLGOZAS_TESTS=OFF -DADATFELDOLGOZAS_BENCH=OFF >/dev/null
cmake --build build-csomag
rm -f build-csomag/adatfeldolgozas_*.deb
(cd build-csomag && cpack -G DEB >/dev/null)
csomag=$(ls "$PWD"/build-csomag/adatfeldolgozas_*.deb)

munka=$(mktemp -d)
eltavolit() {
  DEBIAN_FRONTEND=noninteractive apt-get remove -y adatfeldolgozas >/dev/null 2>&1 || true
  rm -rf "$munka"
}
trap eltavolit EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y "$csomag" >/dev/null
dpkg -L adatfeldolgozas | sort > "$munka/fajlok"

hiba() { echo "csomag_proba: $*" >&2; exit 1; }

# The command-line companion, from its installed place.
[ "$(command -v adatfeldolgozas-cli)" = /usr/bin/adatfeldolgozas-cli ] || hiba "adatfeldolgozas-cli is not on PATH"
adatfeldolgozas-cli generalas "$munka/zova.dat"
[ "$(adatfeldolgozas-cli maxtanszek "$munka/zova.dat")" = 13 ] || hiba "maxtanszek of the first file is not 13"
adatfeldolgozas-cli lista osszegfok "$munka/zova.dat" > "$munka/lista.txt"
grep -q 'Informatika Szakmódszertani' "$munka/lista.txt" || hiba "the listing lacks its accented text"
man -l /usr/share/man/man1/adatfeldolgozas-cli.1.gz > /dev/null 2>&1 || hiba "the manual page does not render"

# The window programs start and keep running until they are told to end.
for program in adatfeldolgozas adatfeldolgozas-fejlesztoi; do
  set +e
  QT_QPA_PLATFORM=offscreen timeout -s TERM 3 "/usr/bin/$program" > "$munka/$program.log" 2>&1
  allapot=$?
  set -e
  [ $allapot -eq 124 ] || { cat "$munka/$program.log" >&2; hiba "$program ended with status $allapot before it was told to"; }
done

desktop-file-validate /usr/share/applications/hu.adatfeldolgozas.Adatfeldolgozas.desktop
appstreamcli validate --no-net /usr/share/metainfo/hu.adatfeldolgozas.Adatfeldolgozas.metainfo.xml >/dev/null

DEBIAN_FRONTEND=noninteractive apt-get remove -y adatfeldolgozas >/dev/null
while read -r ut; do
  [ -f "$ut" ] && hiba "$ut is left after removing the package"
done < "$munka/fajlok"
echo "csomag_proba: $(basename "$csomag") installs, works and uninstalls cleanly."
