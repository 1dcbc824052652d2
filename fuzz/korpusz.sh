#!/usr/bin/env bash
# Makes the fuzzers' seed corpus in fuzz/korpusz: files the generator writes
# (page lengths 8 and 20) and hand-made edge files cut and patched from them.
# Usage: fuzz/korpusz.sh PATH/TO/adatfeldolgozas-cli
set -euo pipefail
CLI=$(realpath "$1")
cd "$(dirname "$0")"
rm -rf korpusz && mkdir korpusz && cd korpusz

"$CLI" generalas --laphossz 8 generalt_8.dat
"$CLI" generalas --laphossz 20 generalt_20.dat
# Page length 8: E K, six departments of T D D (records 2..19), K at 20, then T D D blocks.
G=generalt_8.dat

rekord() {  # rekord FIRST [COUNT]: records of the generated file, from index FIRST
  dd if="$G" bs=76 skip="$1" count="${2:-1}" status=none
}
folt() {  # folt FILE OFFSET HEXBYTES: overwrite bytes in place
  printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

: > ures.dat
head -c 40 "$G" > csak_toredek.dat
rekord 0 > egy_egyetem.dat
rekord 3 > egy_dolgozo.dat
rekord 0 2 > ket_rekord.dat
rekord 0 3 > harom_rekord.dat
{ rekord 0 5; head -c 40 "$G"; } > toredekkel.dat
{ rekord 0 5; rekord 20 2; } > nyito_rekordok_kozben_er_veget.dat
{ rekord 3 2; rekord 2 3; } > dolgozokkal_kezdodik.dat
{ rekord 0 5; rekord 2; } > ures_tanszekkel_er_veget.dat
{ rekord 0 3; for _ in $(seq 150); do rekord 3; done; } > nagy_tanszek.dat

for Hiba in szint5:0:'\x05' szint_max:0:'\xff\xff\xff\xff' ures_szint:0:'\x04' \
             nev29:4:'\x1d' cim27:33:'\x1b' tel10:60:'\x0a' hossz255:60:'\xff' \
             fizu_max:72:'\xff\xff\xff\x7f'; do
  IFS=: read -r Nev Hely Bajtok <<< "$Hiba"
  rekord 0 6 > "$Nev.dat"
  folt "$Nev.dat" $((3 * 76 + Hely)) "$Bajtok"
done
# A record of level Ures where a group begins, and where the next one would.
rekord 0 6 > ures_szint_csoport_elejen.dat
folt ures_szint_csoport_elejen.dat $((2 * 76)) '\x04'
ls -l
