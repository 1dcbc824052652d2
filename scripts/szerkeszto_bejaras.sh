#!/usr/bin/env bash
# Drives the real window from the keyboard as a user would, on a virtual
# display (xvfb-run) with a window manager (openbox), and checks the result
# against the command line:
#   a register is generated, opened, and edited in the register editor
#   (Ctrl+E): the first employee's salary changed, an employee added after
#   them, that employee cut and pasted into the next department, a
#   department renamed and the rename undone, saved (Ctrl+S), closed;
#   then the main window lists it (Lapozott -- Sima) and saves the listing
#   as text.
# The data file must equal the original with exactly those edits (compared
# as exported CSV), and the window's listing must be byte for byte what
# "adatfeldolgozas-cli lista sima" prints for the saved file.
#   scripts/szerkeszto_bejaras.sh [BUILD_FOLDER]   (default: build-dev)
# Needs xvfb-run, openbox, xprop and xdotool (scripts/fuggosegek.sh).
# Typing goes through the X server at xdotool's pace: on a loaded machine
# SZERKESZTO_BEJARAS_TEMPO (ms between keys, default 150) slows it down.
set -euo pipefail
cd "$(dirname "$0")/.."
Epites=$(realpath "${1:-build-dev}")
for Program in adatfeldolgozas adatfeldolgozas-cli; do
  [ -x "$Epites/$Program" ] || { echo "nincs $Epites/$Program: előbb építse meg" >&2; exit 2; }
done
for Eszkoz in xvfb-run openbox xprop xdotool python3; do
  command -v "$Eszkoz" > /dev/null || { echo "hiányzik: $Eszkoz (scripts/fuggosegek.sh)" >&2; exit 2; }
done

Mappa=$(mktemp -d)
trap 'rm -rf "$Mappa"' EXIT
Cli=$Epites/adatfeldolgozas-cli
"$Cli" generalas --laphossz 20 "$Mappa/reg.dat" > /dev/null
cp "$Mappa/reg.dat" "$Mappa/eredeti.dat"

# The keys, run inside the virtual display once openbox manages windows.
cat > "$Mappa/billentyuk.sh" << 'VEGE'
#!/usr/bin/env bash
set -u
M=$1 PROGRAM=$2 TEMPO=$3
export HOME=$M/home
# No session bus: the virtual display has none, and libdbus leaks looking for it.
export DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -p "$HOME"
"$PROGRAM" "$M/reg.dat" > "$M/program.log" 2>&1 &
P=$!
k() { xdotool key --clearmodifiers --delay "$TEMPO" "$@"; sleep 0.4; }
t() { xdotool type --delay "$TEMPO" "$1"; sleep 0.4; }
F=$(timeout 30 xdotool search --sync --onlyvisible --name '^Adatfeldolgozás$' | head -1)
[ -n "$F" ] || { echo "a főablak nem jelent meg" >&2; kill $P; exit 1; }
sleep 1
xdotool windowactivate --sync "$F"
sleep 0.5
k ctrl+e
E=$(timeout 30 xdotool search --sync --onlyvisible --name 'Nyilvántartás szerkesztése' | head -1)
[ -n "$E" ] || { echo "a szerkesztő nem jelent meg" >&2; kill $P; exit 1; }
xdotool windowactivate --sync "$E"
sleep 0.8
# The first employee's salary: university, faculty, department opened, its first employee.
k Home Down Down Right Down
k Right Right Right Return
k ctrl+a
t "123456"
k Return
# A new employee after them, every field typed.
k Left Left Left Insert
t "Tóth Ede"; k Tab; t "Fő utca 1."; k Tab; t "1234567"; k Tab; t "250 000"; k Return
# Cut, and pasted into the next department (the first one closed).
k Left Left Left ctrl+x
k Home Down Down Left Down ctrl+v
# A rename of the first department, undone.
k Home Down Down F2 ctrl+a
t "Rossz nev"
k Return ctrl+z
k ctrl+s
sleep 1
k ctrl+w
sleep 0.5
xdotool windowactivate --sync "$F"
sleep 0.5
# Listázások -> Lapozott -- Sima, then Kimenet -> Mentés szövegként.
k alt+l
k s
sleep 1
k ctrl+s
sleep 1.5
t "$M/ablak.txt"
k Return
sleep 1
k ctrl+q
for _ in $(seq 50); do kill -0 $P 2> /dev/null || break; sleep 0.1; done
kill $P 2> /dev/null
wait $P
VEGE
chmod +x "$Mappa/billentyuk.sh"

Futas=0
timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24" tests/ui/foablak/ablakkezelovel.sh \
  "$Mappa/billentyuk.sh" "$Mappa" "$Epites/adatfeldolgozas" "${SZERKESZTO_BEJARAS_TEMPO:-150}" ||
  Futas=$?
if [ $Futas -ne 0 ]; then
  echo "A program (vagy a bejárás) hibával ért véget ($Futas); a program kimenete:" >&2
  cat "$Mappa/program.log" >&2 2> /dev/null || true
  exit 1
fi

# What the data file must be: the original with those edits.
"$Cli" export --celfajl "$Mappa/eredeti.csv" "$Mappa/eredeti.dat"
"$Cli" export --celfajl "$Mappa/mentett.csv" "$Mappa/reg.dat"
python3 - "$Mappa/eredeti.csv" "$Mappa/vart.csv" << 'VEGE'
import sys
sorok = open(sys.argv[1], encoding="utf-8-sig", newline="").read().split("\r\n")
elso = next(i for i, s in enumerate(sorok) if s.startswith("dolgozo,"))
mezok = sorok[elso].split(",")
sorok[elso] = ",".join(mezok[:-1] + ["123456"])
# The end of the second department: the third unit after the first employee.
egysegek = [i for i, s in enumerate(sorok) if i > elso and s.startswith(("tanszek,", "kar,"))]
sorok.insert(egysegek[1], "dolgozo,Tóth Ede,Fő utca 1.,1234567,250000")
open(sys.argv[2], "w", encoding="utf-8-sig", newline="").write("\r\n".join(sorok))
VEGE
Hiba=0
if ! cmp -s "$Mappa/vart.csv" "$Mappa/mentett.csv"; then
  echo "A mentett adatfájl nem a várt (várt < > mentett):" >&2
  diff "$Mappa/vart.csv" "$Mappa/mentett.csv" >&2 || true
  Hiba=1
fi
"$Cli" lista sima --laphossz 20 "$Mappa/reg.dat" > "$Mappa/cli.txt"
if [ ! -f "$Mappa/ablak.txt" ]; then
  echo "Az ablak nem mentette a listát." >&2
  Hiba=1
elif ! cmp -s "$Mappa/cli.txt" "$Mappa/ablak.txt"; then
  echo "Az ablak listája eltér az adatfeldolgozas-cli listájától:" >&2
  diff "$Mappa/cli.txt" "$Mappa/ablak.txt" | head -20 >&2 || true
  Hiba=1
fi
[ $Hiba -eq 0 ] && echo "szerkeszto_bejaras: a mentett fájl a várt, az ablak listája" \
  "($(wc -l < "$Mappa/cli.txt") sor) azonos az adatfeldolgozas-cli listájával."
exit $Hiba
