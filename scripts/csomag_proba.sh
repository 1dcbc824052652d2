#!/usr/bin/env bash
# Builds the Debian package, holds it to lintian (no error, no warning), and
# tries it as a user would: installs it with apt-get, checks the version of
# every program against the package's, the copyright and changelog files, the
# window's manual as HTML, the manual pages (rendered in the C locale and in UTF-8, without a troff warning)
# and the bash completion, generates and lists a file with the installed
# adatfeldolgozas-cli, starts the installed window programs on Qt's offscreen
# platform, validates the desktop entry and the metainfo, then removes the
# package and checks that nothing of it is left. Needs root on Debian; says so
# and does nothing elsewhere.
#
# Where adatfeldolgozas is installed already (a developer's own copy), that
# copy is not touched: the package is unpacked into a throwaway folder instead
# (dpkg-deb -x) and every check that does not need apt-get is made on the
# programs and files there; the line "installing and removing skipped" says
# so. CSOMAG_PROBA_KIBONTVA=1 asks for that way on any machine.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ] || [ ! -f /etc/debian_version ]; then
  echo "csomag_proba: the package is tried only as root on Debian; skipped."
  exit 0
fi
kibontva=${CSOMAG_PROBA_KIBONTVA:-0}
miert="CSOMAG_PROBA_KIBONTVA=1"
if dpkg-query -W -f='${Status}' adatfeldolgozas 2>/dev/null | grep -q 'install ok installed'; then
  kibontva=1
  miert="adatfeldolgozas $(dpkg-query -W -f='${Version}' adatfeldolgozas) is installed here and is left alone"
fi

cmake -S . -B build-csomag -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DADATFELDOLGOZAS_TESTS=OFF -DADATFELDOLGOZAS_BENCH=OFF >/dev/null
cmake --build build-csomag
rm -f build-csomag/adatfeldolgozas_*.deb
(cd build-csomag && cpack -G DEB >/dev/null)
csomag=$(ls "$PWD"/build-csomag/adatfeldolgozas_*.deb)

hiba() { echo "csomag_proba: $*" >&2; exit 1; }

# Debian's own checks: any error or warning fails (informational tags are shown).
command -v lintian > /dev/null || hiba "lintian is missing: scripts/fuggosegek.sh installs it"
lintian --pedantic -I -E --fail-on error,warning "$csomag" \
  2> >(grep -v 'running with root privileges' >&2) ||
  hiba "lintian reports errors or warnings in $(basename "$csomag")"

munka=$(mktemp -d)
if [ "$kibontva" = 1 ]; then
  # The package's files under a throwaway root: $gyoker/usr/bin/...
  gyoker="$munka/gyoker"
  eltavolit() { rm -rf "$munka"; }
  trap eltavolit EXIT
  echo "csomag_proba: $miert: the package is tried unpacked in $gyoker; installing and" \
    "removing skipped."
  dpkg-deb -x "$csomag" "$gyoker"
  verzio=$(dpkg-deb -f "$csomag" Version)
else
  gyoker=""
  eltavolit() {
    DEBIAN_FRONTEND=noninteractive apt-get remove -y adatfeldolgozas >/dev/null 2>&1 || true
    rm -rf "$munka"
  }
  trap eltavolit EXIT
  DEBIAN_FRONTEND=noninteractive apt-get install -y "$csomag" >/dev/null
  dpkg -L adatfeldolgozas | sort > "$munka/fajlok"
  verzio=$(dpkg-query -W -f='${Version}' adatfeldolgozas)
fi
bin="$gyoker/usr/bin"

# One version everywhere: the programs (the window programs with no display),
# the changelog, the metainfo.
[ "$("$bin/adatfeldolgozas-cli" --version)" = "adatfeldolgozas-cli $verzio" ] ||
  hiba "adatfeldolgozas-cli --version does not say $verzio"
for program in adatfeldolgozas adatfeldolgozas-fejlesztoi; do
  [ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/$program" --version)" = "$program $verzio" ] ||
    hiba "$program --version does not say $verzio without a display"
  sugo=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/$program" --help) || hiba "$program --help fails"
  grep -q "^Használat: $program " <<< "$sugo" || hiba "$program --help prints no usage"
done
doku=$gyoker/usr/share/doc/adatfeldolgozas
zcat "$doku/changelog.gz" | sed -n 1p | grep -q "^adatfeldolgozas ($verzio) " ||
  hiba "the changelog's newest entry is not $verzio"
grep -q "<release version=\"$verzio\"" "$gyoker/usr/share/metainfo/hu.adatfeldolgozas.Adatfeldolgozas.metainfo.xml" ||
  hiba "the metainfo has no release $verzio"

# The machine-readable copyright file and the licence.
head -n 1 "$doku/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  hiba "$doku/copyright is not machine-readable"
grep -q '^License: Expat$' "$doku/copyright" || hiba "$doku/copyright names no Expat (MIT) licence"
grep -q '^Copyright: [0-9]* Az Adatfeldolgozás fejlesztői$' "$doku/copyright" ||
  hiba "$doku/copyright names no copyright holder"

# The window's manual for a browser: one whole page that reaches for nothing
# on the network.
grep -q '<title>Adatfeldolgozás – Kézikönyv</title>' "$doku/kezikonyv.html" ||
  hiba "$doku/kezikonyv.html is missing or has no title"
grep -Eq '(src|href)="(https?|ftp):' "$doku/kezikonyv.html" &&
  hiba "$doku/kezikonyv.html reaches for the network"

# Every manual page: found by name, a whatis line, and no troff warning (a
# warning is a letter the device cannot show) in the C locale or in UTF-8.
for program in adatfeldolgozas adatfeldolgozas-fejlesztoi adatfeldolgozas-cli; do
  if [ -n "$gyoker" ]; then
    oldal="$gyoker/usr/share/man/man1/$program.1.gz"
    [ -f "$oldal" ] || hiba "no manual page for $program"
  else
    oldal=$(man -w "$program") || hiba "no manual page for $program"
  fi
  lexgrog "$oldal" > /dev/null || hiba "$oldal has no readable NAME section"
  for nyelv in C C.UTF-8; do
    LC_ALL=$nyelv MANWIDTH=80 man --warnings -l "$oldal" > "$munka/oldal.txt" 2> "$munka/oldal.hiba" ||
      hiba "$oldal does not render under LC_ALL=$nyelv"
    [ -s "$munka/oldal.hiba" ] && { cat "$munka/oldal.hiba" >&2; hiba "$oldal warns under LC_ALL=$nyelv"; }
    grep -q "$program" "$munka/oldal.txt" || hiba "$oldal renders empty under LC_ALL=$nyelv"
  done
done

# The bash completion, from its installed place, as bash-completion loads it.
kiegeszites=$gyoker/usr/share/bash-completion/completions/adatfeldolgozas-cli
[ "$(bash -c "source $kiegeszites; COMP_WORDS=(adatfeldolgozas-cli lista o); COMP_CWORD=2;
              _adatfeldolgozas_cli; echo \"\${COMPREPLY[*]}\"")" = osszegfok ] ||
  hiba "$kiegeszites does not complete the listing styles"
bash -c "source $kiegeszites; complete -p adatfeldolgozas-cli" | grep -q -- '-F _adatfeldolgozas_cli' ||
  hiba "$kiegeszites does not register itself for adatfeldolgozas-cli"

# The command-line companion, from its installed place.
if [ -z "$gyoker" ]; then
  [ "$(command -v adatfeldolgozas-cli)" = /usr/bin/adatfeldolgozas-cli ] || hiba "adatfeldolgozas-cli is not on PATH"
fi
"$bin/adatfeldolgozas-cli" generalas "$munka/zova.dat"
[ "$("$bin/adatfeldolgozas-cli" maxtanszek "$munka/zova.dat")" = 13 ] || hiba "maxtanszek of the first file is not 13"
"$bin/adatfeldolgozas-cli" lista osszegfok "$munka/zova.dat" > "$munka/lista.txt"
grep -q 'Informatika Szakmódszertani' "$munka/lista.txt" || hiba "the listing lacks its accented text"
# The summary, and its PNG through the package's helper in libexec.
"$bin/adatfeldolgozas-cli" kimutatas "$munka/zova.dat" | grep -q '^ZOVA  egyetem összesen  *79  *3881000' ||
  hiba "the summary's university total is not that of the first file"
env -u DISPLAY -u WAYLAND_DISPLAY "$bin/adatfeldolgozas-cli" kimutatas -f png -o "$munka/kep.png" "$munka/zova.dat" ||
  hiba "the summary's PNG picture fails"
[ "$(head -c 8 "$munka/kep.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  hiba "the summary's PNG picture is no PNG"

# The window programs start and keep running until they are told to end.
for program in adatfeldolgozas adatfeldolgozas-fejlesztoi; do
  set +e
  QT_QPA_PLATFORM=offscreen timeout -s TERM 3 "$bin/$program" > "$munka/$program.log" 2>&1
  allapot=$?
  set -e
  [ $allapot -eq 124 ] || { cat "$munka/$program.log" >&2; hiba "$program ended with status $allapot before it was told to"; }
done

desktop-file-validate "$gyoker/usr/share/applications/hu.adatfeldolgozas.Adatfeldolgozas.desktop"
appstreamcli validate --no-net "$gyoker/usr/share/metainfo/hu.adatfeldolgozas.Adatfeldolgozas.metainfo.xml" >/dev/null

if [ -n "$gyoker" ]; then
  echo "csomag_proba: $(basename "$csomag") works unpacked (installing and removing skipped: $miert)."
  exit 0
fi
DEBIAN_FRONTEND=noninteractive apt-get remove -y adatfeldolgozas >/dev/null
while read -r ut; do
  [ -f "$ut" ] && hiba "$ut is left after removing the package"
done < "$munka/fajlok"
echo "csomag_proba: $(basename "$csomag") installs, works and uninstalls cleanly."
