#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program. On a
# machine without a display it says so and starts the program on a virtual
# display (Xvfb) instead of failing: the notice names that display, how to
# look at it, and how to end the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/fuggosegek.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # xvfb-run picks a free display and hands it to the command it starts: the
  # notice is written there, where it is known. Ctrl+C here stops the program
  # and the display with it; the X authority file is ours, so that it goes
  # too (xvfb-run leaves its own behind when it is interrupted).
  Mappa=$(mktemp -d -t adatfeldolgozas-xvfb.XXXXXX)
  trap 'rm -rf "$Mappa"' EXIT
  # Without a desktop session there is no runtime folder either: Qt gets
  # this one (the user's own, 0700) instead of a warning.
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$Mappa}"
  # shellcheck disable=SC2016  # $DISPLAY and $XAUTHORITY are the inner shell's
  xvfb-run --auto-servernum --auth-file="$Mappa/Xauthority" \
    --server-args="-screen 0 1280x1024x24" bash -c '
    cat >&2 << SZOVEG
Nincs kijelző (a DISPLAY és a WAYLAND_DISPLAY is üres): az Adatfeldolgozás
a(z) $DISPLAY virtuális kijelzőn (Xvfb) indul, ezen a gépen nem látszik.
Látni egy erre a kijelzőre kapcsolódó programmal lehet, például
  képernyőképpel (ImageMagick):
    DISPLAY=$DISPLAY XAUTHORITY=$XAUTHORITY import -window root kep.png
  vagy VNC-vel (x11vnc):
    x11vnc -display $DISPLAY -auth $XAUTHORITY
Befejezni a Ctrl+C-vel lehet ebben a terminálban, vagy VNC-n át az
Alapműveletek / Kilép menüponttal (Ctrl+Q); a virtuális kijelző vele áll le.
SZOVEG
    exec "$@"' inditas build/adatfeldolgozas "$@"
  exit
fi
exec build/adatfeldolgozas "$@"
