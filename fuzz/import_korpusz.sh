#!/usr/bin/env bash
# Makes the import fuzz target's seed corpus again (fuzz/import_korpusz/):
# exports of a generated file in each encoding and separator, of two
# universities one after another and of no record, employee tables, and
# small hand-made files with each kind of problem or edge.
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
"$cli" generalas --laphossz 8 "$tmp/a.dat" "$tmp/b.dat"
cat "$tmp/a.dat" "$tmp/b.dat" > "$tmp/ab.dat"
"$cli" export -k cp1250 -o ket_egyetem.csv "$tmp/ab.dat"
: > "$tmp/ures.dat"
"$cli" export -o ures_rekordos.csv "$tmp/ures.dat"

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
# A BOM-less UTF-8 file with one Windows-1250 row; one that reads as both;
# the bytes Windows-1250 leaves undefined in each encoding; levels with a
# character more; the marks refused.
printf 'szint,nev,cim,tel,fizu\negyetem,Győr,,,0\nkar,Kar,,,0\ntanszek,Tanszék,,,0\ndolgozo,Kov\xe1cs,,,1\ndolgozo,Kovács,,,2\n' \
  > vegyes_kodolas.csv
printf 'szint,nev,cim,tel,fizu\negyetem,Kiss \xc4\x82\xcb\x87,,,0\nkar,M\xc3\x82\xc2\xa0,,,0\n' | iconv -f UTF-8 -t WINDOWS-1250 \
  > ketertelmu.csv
printf 'szint,nev,cim,tel,fizu\negyetem,Z\xc2\x81\xc2\x83,\xc2\x88\xc2\x90,\xc2\x98,0\n' > definialatlan_utf8.csv
printf 'szint;nev;cim;tel;fizu\negyetem;Z\x81\x83;\x88\x90;\x98;0\n' > definialatlan_cp1250.csv
printf 'szint,nev,cim,tel,fizu\negyetem,Z,,,0\nkar,K,,,0\ntanszek,T,,,0\nDolgozó,a,,,1\ndolgozo~,b,,,1\ndolgoz\xc3\xb3\xf0\x9f\x98\x80,c,,,1\n' \
  > szint_jelekkel.csv
printf '\xff\xfe\x00\x00s\x00\x00\x00' > utf32.csv
printf '\xef\xbb\xbfszint,nev,cim,tel,fizu\negyetem,Z,,,0\n' > bom.csv
printf '\xff\xfes\x00z\x00' > utf16.csv
printf '' > ures.csv
