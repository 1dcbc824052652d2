#!/usr/bin/env bash
# Runs a window test as a desktop runs the program: on the virtual display
# xvfb-run gives it, with a window manager (openbox) that puts frames around
# the windows, places them and hands out the keyboard focus.
#   xvfb-run ... ablakkezelovel.sh PROGRAM [ARG...]
set -u
export XDG_CONFIG_HOME XDG_CACHE_HOME
XDG_CONFIG_HOME=$(mktemp -d) XDG_CACHE_HOME=$XDG_CONFIG_HOME  # openbox's defaults, nothing of the user's
openbox --sm-disable > /dev/null 2>&1 &
kezelo=$!
trap 'kill $kezelo 2> /dev/null; wait $kezelo 2> /dev/null; rm -rf "$XDG_CONFIG_HOME"' EXIT
# The manager announces itself on the root window once it manages windows
# (looked for every 0.1 s; two minutes at most, for a loaded machine).
for _ in $(seq 1200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' || {
  echo "openbox did not start" >&2
  exit 1
}
"$@"
