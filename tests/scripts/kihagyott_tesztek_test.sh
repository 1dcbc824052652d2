#!/usr/bin/env bash
# scripts/kihagyott_tesztek.sh on a JUnit file as CTest writes it: a passed
# test is not listed; a GoogleTest skip gives its place and its whole
# message (a parameterised test under its plain name); another skipped test
# its output's last line; a disabled one CTest's word.
#   kihagyott_tesztek_test.sh SCRIPTS_FOLDER
set -euo pipefail
Szkript="$1/kihagyott_tesztek.sh"
Gyoker=$(cd "$1/.." && pwd)
Mappa=$(mktemp -d)
trap 'rm -rf "$Mappa"' EXIT
Hiba=0

cat > "$Mappa/junit.xml" << VEGE
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="(empty)" tests="4" failures="0" disabled="1" skipped="2">
	<testcase name="ElemTest.Passes" classname="ElemTest.Passes" time="0.01" status="run">
		<system-out>[ RUN      ] ElemTest.Passes
[       OK ] ElemTest.Passes (0 ms)
</system-out>
	</testcase>
	<testcase name="Sorok/LemezTest.Row/Full  # GetParam() = 4-byte object &lt;01-00 00-00&gt;" classname="x" time="0.04" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>[ RUN      ] Sorok/LemezTest.Row/Full
$Gyoker/tests/data/lemez_test.cc:142: Skipped
no tmpfs can be mounted here:
unshare: unshare failed: Operation not permitted

[  SKIPPED ] Sorok/LemezTest.Row/Full (2 ms)
[  SKIPPED ] 1 test, listed below:
[  SKIPPED ] Sorok/LemezTest.Row/Full
</system-out>
	</testcase>
	<testcase name="kepernyo_proba" classname="kepernyo_proba" time="0.1" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>checking the display
no display here (DISPLAY is empty)
</system-out>
	</testcase>
	<testcase name="regi_proba" classname="regi_proba" time="0" status="disabled">
		<skipped message="Disabled"/>
		<system-out/>
	</testcase>
</testsuite>
VEGE
Varhato="Kihagyott tesztek (3), és hogy miért:
  Sorok/LemezTest.Row/Full
      tests/data/lemez_test.cc:142: no tmpfs can be mounted here: unshare: unshare failed: Operation not permitted
  kepernyo_proba
      no display here (DISPLAY is empty)
  regi_proba
      Disabled"
Kapott=$("$Szkript" "$Mappa/junit.xml")
if [ "$Kapott" != "$Varhato" ]; then
  printf 'expected:\n%s\ngot:\n%s\n' "$Varhato" "$Kapott" >&2
  Hiba=1
fi

# Nothing skipped: nothing printed.
cat > "$Mappa/ures.xml" << 'VEGE'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="(empty)" tests="1" failures="0" disabled="0" skipped="0">
	<testcase name="ElemTest.Passes" classname="ElemTest.Passes" time="0.01" status="run"/>
</testsuite>
VEGE
Kapott=$("$Szkript" "$Mappa/ures.xml")
if [ -n "$Kapott" ]; then
  printf 'expected nothing, got:\n%s\n' "$Kapott" >&2
  Hiba=1
fi
exit "$Hiba"
