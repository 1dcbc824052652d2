#!/usr/bin/env bash
# The bash completion of adatfeldolgozas-cli, called as bash calls it (the
# words of the line and the index of the one at the cursor), in a folder of
# data files, other files and a folder. With the program given too, its long
# options are compared with those --help names, so that neither lacks one.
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
touch a.dat b.DAT jegyzet.txt "x y.dat" ./-k.dat regi.pdf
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
eset "generalas|lista|maxtanszek" ""
eset "lista" l
eset "--help|--version" -
eset "generalas|lista|maxtanszek" --version ""
# Styles, after options and their values in both spellings.
eset "maskent|osszegfok|sima|tanszekenkent" lista ""
eset "tanszekenkent" lista t
eset "maskent|osszegfok|sima|tanszekenkent" lista --laphossz 20 --kodolas cp1250 ""
eset "osszegfok" lista --laphossz = 30 o
eset "osszegfok" lista --laphossz=30 o
# Each command's options only.
eset "--help|--kodolas|--laphossz|--pdf|--version" lista sima --
eset "--help|--laphossz|--version" generalas -
eset "--help|--version" maxtanszek -
eset "--kodolas" lista --k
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
# One file is all that maxtanszek and lista take.
eset "" maxtanszek a.dat ""
eset "" lista sima a.dat ""

if [[ -n $program ]]; then
  sugo=$("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u | paste -sd' ')
  kiegeszitesben=$(_adatfeldolgozas_cli_kapcsolo_nevek lista && _adatfeldolgozas_cli_kapcsolo_nevek generalas)
  kiegeszitesben=$(grep -- '^--' <<< "$kiegeszitesben" | sort -u | paste -sd' ')
  if [[ $sugo != "$kiegeszitesben" ]]; then
    echo "--help names \"$sugo\", the completion \"$kiegeszitesben\"" >&2
    hibak=$((hibak + 1))
  fi
fi

if ((hibak > 0)); then
  echo "kiegeszites_test: $hibak failed" >&2
  exit 1
fi
echo "kiegeszites_test: passed"
