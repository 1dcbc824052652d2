#!/usr/bin/env bash
# The bash completion of adatfeldolgozas-cli, called as bash calls it (the
# words of the line and the index of the one at the cursor), in a folder of
# data files, other files and a folder. With the program given too, its
# commands, listing styles and options (long name, short letter, the commands
# that take each, its value, and the words each command takes for it) are
# compared with what --help says.
#   kiegeszites_test.sh COMPLETION_FILE [PROGRAM]
set -u
kiegeszites=$(realpath "$1")
program=${2:+$(realpath "$2")}
# shellcheck source=/dev/null
source "$kiegeszites"
export LC_ALL=C

mappa=$(mktemp -d)
trap 'rm -rf "$mappa"' EXIT
cd "$mappa" || exit 1
touch a.dat b.DAT jegyzet.txt "x y.dat" ./-k.dat regi.pdf be.csv
mkdir adatok

hibak=0
# eset "VART" SZO...: completing the last SZO after adatfeldolgozas-cli gives
# VART, the replies sorted and joined with "|" ("" for none).
eset() {
  local vart=$1 kapott
  shift
  COMP_WORDS=(adatfeldolgozas-cli "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _adatfeldolgozas_cli
  kapott=$( ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd'|')
  if [[ $kapott != "$vart" ]]; then
    echo "adatfeldolgozas-cli $*<TAB>: \"$kapott\", expected \"$vart\"" >&2
    hibak=$((hibak + 1))
  fi
}

# Commands, and the options allowed before one.
eset "export|generalas|import|kimutatas|lista|maxtanszek" ""
eset "lista" l
eset "kimutatas" k
eset "--help|--version" -
eset "export|generalas|import|kimutatas|lista|maxtanszek" --version ""
# Styles, after options and their values in both spellings.
eset "maskent|osszegfok|sima|tanszekenkent" lista ""
eset "tanszekenkent" lista t
eset "maskent|osszegfok|sima|tanszekenkent" lista --laphossz 20 --kodolas cp1250 ""
eset "osszegfok" lista --laphossz = 30 o
eset "osszegfok" lista --laphossz=30 o
# Each command's options only.
eset "--egyseg|--help|--kodolas|--lapfej|--laphossz|--pdf|--version" lista sima --
eset "--help|--laphossz|--version" generalas -
eset "--help|--version" maxtanszek -
eset "--kodolas" lista --k
# Short options, alone, in a cluster, with their value stuck to them or not.
eset "cp1250|utf8" lista -k ""
eset "maskent|osszegfok|sima|tanszekenkent" lista -l 20 -k cp1250 ""
eset "osszegfok" lista -l30 o
eset "osszegfok" lista -hkcp1250 o
eset "-kcp1250" lista -kc
eset "cp1250|utf8" lista -Vk ""
eset "-Vkcp1250" lista -Vkc
eset "-k" lista -k
eset "-hV" maxtanszek -hV
eset "" generalas -l ""
eset "" lista -l3
eset "" lista -x
eset "export|generalas|import|kimutatas|lista|maxtanszek" -l 30 ""
# Long names shortened as far as they stay unambiguous.
eset "maskent|osszegfok|sima|tanszekenkent" lista --laph 20 ""
eset "maskent|osszegfok|sima|tanszekenkent" lista --lapf ""
eset "utf8" lista --kod u
eset "maskent|osszegfok|sima|tanszekenkent" lista --kod = cp1250 ""
# Option values: words, a number (nothing to offer), "=" split off or not.
eset "cp1250|utf8" lista --kodolas ""
eset "cp1250" lista sima --kodolas c
eset "cp1250|utf8" lista --kodolas =
eset "utf8" lista --kodolas = u
eset "--kodolas=cp1250" lista --kodolas=c
eset "" generalas --laphossz ""
eset "" generalas --laphossz = ""
# File names: data files and folders first; any file when no data file matches.
eset "-k.dat|a.dat|adatok|b.DAT|x y.dat" lista sima ""
eset "a.dat|adatok" maxtanszek a
eset "jegyzet.txt" maxtanszek j
eset "-k.dat|a.dat|adatok|b.DAT|x y.dat" generalas a.dat --laphossz 20 ""
eset "x y.dat" generalas "x"
eset "-k.dat" lista sima -- -
eset "-k.dat|a.dat|adatok|b.DAT|x y.dat" maxtanszek --laphossz 20 ""
# The PDF to write: PDF files and folders first; any file when no PDF matches.
eset "adatok|regi.pdf" lista sima --pdf ""
eset "regi.pdf" lista --pdf r
eset "jegyzet.txt" lista --pdf = j
# The summary: its forms, its output file (any file), its data file.
eset "--celfajl|--formatum|--help|--version" kimutatas -
eset "csv|pdf|png|svg|szoveg" kimutatas -f ""
eset "svg|szoveg" kimutatas --formatum s
eset "--formatum=csv" kimutatas --formatum=c
eset "-fpdf|-fpng" kimutatas -fp
eset "-k.dat|a.dat|adatok|b.DAT|x y.dat" kimutatas -f csv ""
eset "jegyzet.txt" kimutatas -o j
eset "a.dat|adatok" kimutatas --celfajl a
eset "-k.dat|a.dat|adatok|b.DAT|x y.dat" kimutatas -o kep.png ""
# The exchange: each command's options, and only the values it takes.
eset "export" e
eset "import" i
eset "--alak|--celfajl|--elvalaszto|--formatum|--help|--kodolas|--version" export -
eset "--egyetem|--ellenorzes|--elvalaszto|--help|--kodolas|--version" import -
eset "--ellenorzes" import --ell
eset "csv|xlsx" export -f ""
eset "--formatum=xlsx" export --formatum=x
eset "rekord|tabla" export --alak ""
eset "tabla" export --alak t
eset "--al=tabla" export --al=t
eset "" kimutatas --alak ""
eset "cp1250|utf8" export --kodolas ""
eset "auto|cp1250|utf8" import -k ""
eset "-kauto" import -ka
eset ",|\;|tab" export --elvalaszto ""
eset ",|\;|auto|tab" import --elvalaszto ""
eset "\;" import --elvalaszto ";"
eset "" import --egyetem ""
eset "-k.dat|a.dat|adatok|b.DAT|x y.dat" export -f xlsx ""
eset "jegyzet.txt" export -o j
# The import's CSV first (CSV files and folders), then its data file.
eset "adatok|be.csv" import ""
eset "be.csv" import --elvalaszto ";" b
eset "-k.dat|a.dat|adatok|b.DAT|x y.dat" import be.csv ""
eset "" import be.csv a.dat ""
# One file is all that maxtanszek, lista and kimutatas take.
eset "" maxtanszek a.dat ""
eset "" lista sima a.dat ""
eset "" kimutatas a.dat ""
eset "" export a.dat ""

# nem_egyezik MIT SUGOBAN KIEGESZITESBEN: counts a difference from --help.
nem_egyezik() {
  if [[ $2 != "$3" ]]; then
    echo "$1: --help says \"$2\", the completion \"$3\"" >&2
    hibak=$((hibak + 1))
  fi
}

if [[ -n $program ]]; then
  sugo=$("$program" --help)
  # Commands: the usage lines "  adatfeldolgozas-cli PARANCS ...".
  sugoban=$(sed -n 's/^  adatfeldolgozas-cli \([a-z][a-z]*\).*/\1/p' <<< "$sugo" | sort | paste -sd' ')
  kiegeszitesben=$(printf '%s\n' "${_adatfeldolgozas_cli_parancsok[@]}" | cut -d' ' -f1 | sort | paste -sd' ')
  nem_egyezik "commands" "$sugoban" "$kiegeszitesben"
  # Styles: "STILUS: sima | maskent | ...".
  sugoban=$(sed -n 's/.*STILUS: \(.*\)\.$/\1/p' <<< "$sugo" | sed 's/ | / /g')
  nem_egyezik "styles" "$sugoban" "$_adatfeldolgozas_cli_stilusok"
  # Options: "  -l, --laphossz=N   text (generalas, lista)", as rows of the
  # completion's table: long name, letter, commands ("*" for none named), and
  # whether it takes a value; the values too when --help lists them ("a|b").
  # A form too wide for its text has the text on the next line: joined here.
  kapcsolok=$(sed -E '/^  (-[[:alnum:]], |    )--[a-z][a-z-]*(=[^ ]*)?$/{N;s/\n +/  /}' <<< "$sugo")
  sugoban=""
  while IFS= read -r sor; do
    [[ $sor =~ ^\ \ (-([[:alnum:]]),\ |\ \ \ \ )(--[a-z][a-z-]*)(=([^ ]*))?\ \ +(.*)$ ]] || continue
    rovid=${BASH_REMATCH[2]:+-${BASH_REMATCH[2]}}
    nev=${BASH_REMATCH[3]} ertek=${BASH_REMATCH[5]} leiras=${BASH_REMATCH[6]}
    helyek="*"
    [[ $leiras =~ \(([a-z]+(, [a-z]+)*)\)$ ]] && helyek=${BASH_REMATCH[1]//, /,}
    case $ertek in
      "") ertek="" ;;
      *"|"*) ertek=${ertek//|/ } ;;
      *) ertek="<ertek>" ;;
    esac
    sugoban+="$nev ${rovid:--} $helyek${ertek:+ $ertek}"$'\n'
  done <<< "$kapcsolok"
  kiegeszitesben=""
  for sor in "${_adatfeldolgozas_cli_kapcsolok[@]}"; do
    read -r nev rovid helyek ertek <<< "$sor"
    [[ $ertek == "<"* ]] && ertek="<ertek>"
    kiegeszitesben+="$nev $rovid $helyek${ertek:+ $ertek}"$'\n'
  done
  nem_egyezik "options" "$(sort <<< "$sugoban")" "$(sort <<< "$kiegeszitesben")"
  # Each command's own values: "[--kodolas auto|utf8|cp1250]" in its usage
  # lines (a line carried on under the first option belongs to the command
  # above it) against what the completion offers after that command.
  parancs=""
  while IFS= read -r sor; do
    if [[ $sor =~ ^\ \ adatfeldolgozas-cli\ ([a-z]+) ]]; then
      parancs=${BASH_REMATCH[1]}
    elif [[ ! $sor =~ ^\ +\[ ]]; then
      parancs=""
    fi
    [[ -n $parancs ]] || continue
    maradek=$sor
    while [[ $maradek =~ \[(--[a-z]+)\ ([^] ]*[|][^] ]*)\](.*) ]]; do
      nev=${BASH_REMATCH[1]} maradek=${BASH_REMATCH[3]}
      sugoban=$(tr '|' '\n' <<< "${BASH_REMATCH[2]}" | sort | paste -sd' ')
      kiegeszitesben=$(_adatfeldolgozas_cli_parancs_ertekek "$nev" "$parancs" | tr ' ' '\n' | sort | paste -sd' ')
      nem_egyezik "$parancs $nev" "$sugoban" "$kiegeszitesben"
    done
  done <<< "$sugo"
fi

if ((hibak > 0)); then
  echo "kiegeszites_test: $hibak failed" >&2
  exit 1
fi
echo "kiegeszites_test: passed"
