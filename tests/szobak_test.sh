#!/usr/bin/env bash
# The rooms of src keep to their floors: a room includes only its own files
# and the rooms below it.
#   data           at the bottom
#   listing        over data
#   nyomtatas      over listing and data
#   kimutatas      over listing and data
#   kimutatas_pdf  over nyomtatas, kimutatas, listing and data
#   nyilvantartas  over listing and data
#   csere          over nyilvantartas, kimutatas, listing and data
#   cli            over the core (all of the above)
#   ui             over the core; never the command line
#   kep            a program of its own, over nothing
#   kezikonyv      a tool of the build (the manual's page), over nothing
# The core and the command line include no Qt header. Within src/ui a room
# includes only its own files, the shared layers and the core: the shared
# layers are the application layer (alkalmazas/, which includes only itself)
# and the listing document (dokumentum/, likewise); the main window
# (foablak/) puts the rooms together and may include them all, as main.cc
# does. A room not named here fails until it gets its line.
#   szobak_test.sh SRC
set -u
src=${1%/}
hibak=0
hiba() {
  echo "$1" >&2
  hibak=$((hibak + 1))
}

mag="data listing nyomtatas kimutatas kimutatas_pdf nyilvantartas csere"
declare -A alatta=(
  [data]=""
  [listing]="data"
  [nyomtatas]="listing data"
  [kimutatas]="listing data"
  [kimutatas_pdf]="nyomtatas kimutatas listing data"
  [nyilvantartas]="listing data"
  [csere]="nyilvantartas kimutatas listing data"
  [cli]="$mag"
  [ui]="$mag"
  [kep]=""
  [kezikonyv]=""
)
declare -A qt_szabad=([ui]=1 [kep]=1 [kezikonyv]=1)
qt_minta='^#[[:space:]]*include[[:space:]]*<(Q|qt)'
szoba_minta='^#[[:space:]]*include[[:space:]]*[<"]([a-z_]+)/'
ui_minta='^#[[:space:]]*include[[:space:]]*[<"]ui/([a-z_]+)/'

# file:line:include for every include of the files under $1.
beemelesek() {
  find "$1" -type f \( -name '*.h' -o -name '*.cc' \) -print0 | sort -z |
    xargs -0 -r grep -HnE '^#[[:space:]]*include[[:space:]]*[<"]'
}

for mappa in "$src"/*/; do
  szoba=$(basename "$mappa")
  if [ -z "${alatta[$szoba]+van}" ]; then
    hiba "$szoba/ is a room the layering does not know: give it its line in szobak_test.sh"
    continue
  fi
  while IFS=: read -r fajl sor beemeles; do
    hely="${fajl#"$src"/}:$sor"
    cel=
    [[ $beemeles =~ $szoba_minta ]] && cel=${BASH_REMATCH[1]}
    if [ -z "${qt_szabad[$szoba]+van}" ] && [[ $beemeles =~ $qt_minta ]]; then
      hiba "$hely includes Qt ($beemeles): $szoba/ knows nothing of Qt"
    elif [ -n "$cel" ] && [ "$cel" != "$szoba" ] && [ -n "${alatta[$cel]+van}" ] &&
      [[ " ${alatta[$szoba]} " != *" $cel "* ]]; then
      hiba "$hely reaches up or sideways into $cel/: $szoba/ is over ${alatta[$szoba]:-nothing}"
    fi
  done < <(beemelesek "$mappa")
done

# The rooms of src/ui among themselves.
for mappa in "$src"/ui/*/; do
  [ -d "$mappa" ] || continue
  szoba=$(basename "$mappa")
  case $szoba in
    foablak) continue ;;
    alkalmazas | dokumentum) szabad="$szoba" ;;
    *) szabad="$szoba alkalmazas dokumentum" ;;
  esac
  while IFS=: read -r fajl sor beemeles; do
    [[ $beemeles =~ $ui_minta ]] || continue
    cel=${BASH_REMATCH[1]}
    [[ " $szabad " == *" $cel "* ]] && continue
    hiba "${fajl#"$src"/}:$sor reaches sideways into ui/$cel/"
  done < <(beemelesek "$mappa")
done

[ $hibak -eq 0 ] || exit 1
echo "every room of src includes only itself and the rooms below it; no Qt below the windows"
