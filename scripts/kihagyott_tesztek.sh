#!/usr/bin/env bash
# Lists the tests CTest skipped, each with its reason, from the JUnit file
# that `ctest --output-junit` wrote: CTest itself names a skipped test only
# as "(Skipped)", and --output-on-failure shows no skip's output. A
# GoogleTest skip's reason is where GTEST_SKIP() stands and what it says;
# another test's, the last line of its output (or CTest's own word, as
# "Disabled", when it has none). Prints nothing when no test was skipped.
#   scripts/kihagyott_tesztek.sh JUNIT.xml
set -euo pipefail
[ $# -eq 1 ] || { echo "használat: $0 JUNIT.xml" >&2; exit 2; }
Gyoker=$(cd "$(dirname "$0")/.." && pwd)
exec python3 - "$1" "$Gyoker" << 'VEGE'
import os
import sys
import xml.etree.ElementTree as ET

Junit, Gyoker = sys.argv[1], sys.argv[2]


def Hely(Ut):
    """A place in the sources, named from the repository's root."""
    return os.path.relpath(Ut, Gyoker) if Ut.startswith(Gyoker + os.sep) else Ut


def Okai(Eset):
    Kimenet = (Eset.findtext("system-out") or "").splitlines()
    Okok = []
    for i, Sor in enumerate(Kimenet):
        # GoogleTest: "FILE:LINE: Skipped", the message, then "[  SKIPPED ] NAME".
        if not Sor.endswith(": Skipped"):
            continue
        Uzenet = []
        for Kovetkezo in Kimenet[i + 1:]:
            if Kovetkezo.startswith("[  SKIPPED ]"):
                break
            if Kovetkezo.strip():
                Uzenet.append(Kovetkezo.strip())
        Okok.append(Hely(Sor[: -len(": Skipped")]) + ": " + (" ".join(Uzenet) or "(no message)"))
    if not Okok:
        Sorok = [Sor.strip() for Sor in Kimenet if Sor.strip()]
        Okok.append(Sorok[-1] if Sorok else Eset.find("skipped").get("message", ""))
    return Okok


# A parameterised GoogleTest's name goes on with "  # GetParam() = ...".
Kihagyottak = [(Eset.get("name").split("  # GetParam()")[0], Okai(Eset))
               for Eset in ET.parse(Junit).getroot().iter("testcase")
               if Eset.find("skipped") is not None]
if Kihagyottak:
    print(f"Kihagyott tesztek ({len(Kihagyottak)}), és hogy miért:")
    for Nev, Okok in Kihagyottak:
        print(f"  {Nev}")
        for Ok in Okok:
            print(f"      {Ok}")
VEGE
