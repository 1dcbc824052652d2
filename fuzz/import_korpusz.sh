#!/usr/bin/env bash
# Makes the import fuzz target's seed corpus again (fuzz/import_korpusz/):
# exports of a generated file in each encoding and separator, employee tables,
# and small hand-made files with each kind of problem.
#   fuzz/import_korpusz.sh build/adatfeldolgozas-cli
set -euo pipefail
cli=$(realpath "$1")
cd "$(dirname "$0")"
rm -rf import_korpusz
mkdir import_korpusz
cd import_korpusz
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cli" generalas --laphossz 8 "$tmp/z.dat"
"$cli" export -o rekordok_utf8.csv "$tmp/z.dat"
"$cli" export -k cp1250 --elvalaszto ';' -o rekordok_cp1250.csv "$tmp/z.dat"
"$cli" export --elvalaszto tab -o rekordok_tab.csv "$tmp/z.dat"

printf 'Kar;Tanszék;Név;Cím;Telefon;Fizetés;Megjegyzés\r\nTTK;Algebra;Kiss Éva;"Fő u. 1., 2. em.";1234567;350 000;\r\nBTK;Angol;Nagy Ödön;;;120 000;x\r\nTTK;Algebra;\x27=Tóth;;\x27+36 1;-5;\r\n;;;;;;\r\n' \
  > tabla_utf8.csv
iconv -f UTF-8 -t WINDOWS-1250 tabla_utf8.csv > tabla_cp1250.csv
printf '\xef\xbb\xbfegyetem,kar,tanszek,nev,cim,tel,fizu\nZOVA,TTK,Algebra,a,,,1\n,TTK,Algebra,b,,,2\nELTE,BTK,Angol,c,,,3\n' \
  > tabla_egyetemmel.csv
printf 'szint,nev,cim,tel,fizu\r\negyetem,Z,,,0\r\nkar,K,,,0\r\ndolgozo,a,,,1\r\ntanszek,"T""x",,,0\r\ndolgozo,"két\r\nsor",,,2147483648\r\nkar,"B"x,,,0\r\ndolgozo,ab"c,,,12a\r\negyetem,Õrs,,,0\r\nfakultas,x,,,0\r\nkar,"nincs vége' \
  > hibak.csv
# Once found by the fuzzer: a quote in a field that starts a record's second
# line; a control character in a university's name quoted in a message.
printf 'egyetem,kar,tanszek,nev,cim,tel,fizu\nZOVA,TTK,Algebra,a,,,1\n,T"K,Algebra,b,,,3\n' \
  > idezojel_mezoben.csv
printf 'egyetem,kar,tanszek,nev,cim,tel,fizu\nZOVA\x1a1,TTK,A,a,,,1\nEL\x17TE,BTK,B,c,,,3\n' \
  > vezerlo_egyetemnevben.csv
printf '\xff\xfes\x00z\x00' > utf16.csv
printf '' > ures.csv
