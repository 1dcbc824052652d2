#!/usr/bin/env bash
# The window's rooms keep to their floors: a room of src/ui includes only its
# own files, the shared layers and the core. The shared layers are the
# application layer (alkalmazas/, which includes only itself) and the listing
# document (dokumentum/, likewise); the main window (foablak/) puts the rooms
# together and may include them all, as main.cc does.
#   szobak_test.sh SRC_UI
set -u
ui=$1
hibak=0
for mappa in "$ui"/*/; do
  szoba=$(basename "$mappa")
  case $szoba in
    foablak) continue ;;
    alkalmazas | dokumentum) szabad="$szoba" ;;
    *) szabad="$szoba alkalmazas dokumentum" ;;
  esac
  while IFS=: read -r fajl sor; do
    cel=$(sed -E 's|.*"ui/([a-z_]+)/.*|\1|' <<< "$sor")
    [[ " $szabad " == *" $cel "* ]] && continue
    echo "${fajl#"$ui"/} reaches sideways into ui/$cel/" >&2
    hibak=$((hibak + 1))
  done < <(grep -H '^#include "ui/' "$mappa"* 2> /dev/null)
done
[ $hibak -eq 0 ] || exit 1
echo "every room of src/ui includes only itself, the shared layers and the core"
