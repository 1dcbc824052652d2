// Every output of adatfeldolgozas-cli is written the way careful tools write:
// a name of an open descriptor is written through it, nothing is emptied
// before its replacement is whole, a link in a sticky folder open to all is
// not followed where the kernel would not follow it, a replaced file keeps
// its ACL, binary output never goes to a terminal. Each case is one row: a
// shell script run in a fresh folder, with what it must exit with, print and
// say, and what must hold after it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "support/allapot_mappa.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"

namespace {

struct TSor {
  const char* Nev;
  // Run by /bin/sh in a fresh folder with $CLI (the tool) and $SENKI (a
  // prefix that runs a command as "nobody"; empty unless root). Elokeszites
  // and Utana must exit 0; Parancs exiting 99 skips the row (it needs root or
  // a tool that is not there).
  const char* Elokeszites;
  const char* Parancs;
  int Kod;
  const char* Ki;
  const char* Hiba;
  const char* Utana;
};

void PrintTo(const TSor& Sor, std::ostream* Ki) { *Ki << Sor.Nev; }

class KimenetBiztonsagTest : public ::testing::TestWithParam<TSor> {
 protected:
  teszt::TFutasEredmeny Sh(const std::string& Szkript) {
    return teszt::ProgramFuttat(
        {"/bin/sh", "-c", "cd \"$0\" || exit 98; " + Szkript, Mappa.Ut().string()});
  }
  teszt::TIdeiglenesMappa Mappa;
  teszt::TAllapotMappa AllapotMappa;  // the journals of rewrites in place go there
};

TEST_P(KimenetBiztonsagTest, Row) {
  const TSor& Sor = GetParam();
  ::setenv("CLI", CLI_PROGRAM, 1);
  // PDFs made one after the other are compared byte for byte: all at one time.
  ::setenv("SOURCE_DATE_EPOCH", "1798000000", 1);
  ::setenv("SENKI",
           teszt::RootkentFut() ? "setpriv --reuid=65534 --regid=65534 --clear-groups --" : "", 1);
  const auto Elotte = Sh(Sor.Elokeszites);
  ASSERT_EQ(Elotte.Kod, 0) << Elotte.Ki << Elotte.Hiba;
  const auto Eredmeny = Sh(Sor.Parancs);
  if (Eredmeny.Kod == 99) GTEST_SKIP() << "cannot be set up here: " << Eredmeny.Hiba;
  EXPECT_EQ(Eredmeny.Kod, Sor.Kod);
  EXPECT_EQ(Eredmeny.Ki, Sor.Ki);
  EXPECT_EQ(Eredmeny.Hiba, Sor.Hiba);
  const auto Utana = Sh(Sor.Utana);
  EXPECT_EQ(Utana.Kod, 0) << Sor.Utana << "\n" << Utana.Ki << Utana.Hiba;
}

// Rows that need root (to be someone else, to own links) skip elsewhere.
#define ROOTKENT "[ \"$(id -u)\" = 0 ] || exit 99; "

#define ADAT "\"$CLI\" generalas z.dat && "
#define NAPLO "printf 'LINE1 important\\n' > log.txt && "
// A folder that takes no new file, with an old PDF anyone may write: a PDF
// there is written in place.
#define HELYBEN                                                                           \
  ADAT "\"$CLI\" lista sima --pdf regi.pdf z.dat && mkdir ro && cp regi.pdf ro/t.pdf && " \
       "chmod 666 ro/t.pdf && chmod 555 ro && stat -c %i ro/t.pdf > inode"
#define HELYBEN_MARAD "cmp ro/t.pdf regi.pdf && [ \"$(ls -A ro)\" = t.pdf ]"
// A sticky folder open to all (/tmp), root's, with links of "nobody" in it
// to a secret file of root's and to a file not yet there.
#define KOZOS                                                                                 \
  ADAT "mkdir -m 1777 kozos && mkdir -m 700 aldozat && echo titok > aldozat/titok.conf && "   \
       "chmod 600 aldozat/titok.conf && ln -s \"$PWD/aldozat/titok.conf\" kozos/jelentes && " \
       "ln -s \"$PWD/aldozat/uj\" kozos/lelogo && ln -s \"$PWD/aldozat/uj2\" kozos/sajat && " \
       "{ [ \"$(id -u)\" != 0 ] || chown -h nobody kozos/jelentes kozos/lelogo; }"
#define ALDOZAT_EP \
  "[ \"$(cat aldozat/titok.conf)\" = titok ] && [ \"$(ls -A aldozat)\" = titok.conf ]"
#define IDEGEN_LINK                                                                          \
  "Access denied (nem követem: idegen szimbolikus link ragadós, mindenki által írható " \
  "mappában)\n"
// What a command says, on the terminal script gives it, when it refuses it.
#define TERMINALRA(Mi, Mit)                                      \
  "adatfeldolgozas-cli: " Mi                                     \
  " bináris adat, terminálra nem írom: irányítsa fájlba, " \
  "vagy " Mit "\r\n 1\n"
#define PNG_TERMINALRA TERMINALRA("a PNG-kép", "adja meg a --celfajl kapcsolót")
#define PDF_TERMINALRA TERMINALRA("a PDF", "adjon meg fájlnevet a --pdf kapcsolónak")
#define XLSX_TERMINALRA TERMINALRA("az XLSX", "adja meg a --celfajl kapcsolót")
INSTANTIATE_TEST_SUITE_P(
    Sorok, KimenetBiztonsagTest,
    ::testing::Values(
        // --- A name of an open descriptor is written through it -------------
        TSor{"StandardOutputByAnyNameAppends", ADAT NAPLO "ln -s /dev/stdout ki",
             "for n in /dev/stdout /dev/fd/1 /proc/self/fd/1 ./ki; do "
             "\"$CLI\" kimutatas -f csv -o \"$n\" z.dat >> log.txt || exit 1; done",
             0, "", "",
             "{ printf 'LINE1 important\\n'; for i in 1 2 3 4; do \"$CLI\" kimutatas -f csv "
             "z.dat; done; } | cmp - log.txt"},
        TSor{"StandardOutputKeepsItsPlaceInAGroup", ADAT "true",
             "{ echo header; \"$CLI\" kimutatas -f csv -o /dev/stdout z.dat; echo footer; } > "
             "out.txt",
             0, "", "",
             "{ echo header; \"$CLI\" kimutatas -f csv z.dat; echo footer; } | cmp - out.txt"},
        TSor{"StandardErrorToo", ADAT NAPLO "true",
             "\"$CLI\" kimutatas -o /dev/stderr z.dat 2>> log.txt", 0, "", "",
             "{ printf 'LINE1 important\\n'; \"$CLI\" kimutatas z.dat; } | cmp - log.txt"},
        TSor{"APdfThroughStandardOutputIsAppended",
             ADAT NAPLO "\"$CLI\" lista sima --pdf ref.pdf z.dat",
             "\"$CLI\" lista sima --pdf /dev/stdout z.dat >> log.txt", 0, "", "",
             "{ printf 'LINE1 important\\n'; cat ref.pdf; } | cmp - log.txt"},
        TSor{"PdfDashIsStandardOutput", ADAT "\"$CLI\" lista sima --pdf ref.pdf z.dat",
             "\"$CLI\" lista sima --pdf - z.dat > ki.pdf", 0, "", "",
             "cmp ki.pdf ref.pdf && [ ! -e ./- ]"},
        TSor{"PdfDashIntoTheDataFileIsRefused", ADAT "cp z.dat regi.dat",
             "\"$CLI\" lista sima --pdf - z.dat >> z.dat", 1, "",
             "adatfeldolgozas-cli: /dev/stdout: a célfájl maga az adatfájl; nem írok bele\n",
             "cmp z.dat regi.dat"},
        // A closed descriptor is no file, and none is made for it; one open
        // for reading only is not written to.
        TSor{"ADescriptorClosedOrReadOnlyIsRefused", ADAT "echo regi > regi.txt",
             "\"$CLI\" lista sima --pdf - z.dat >&-; "
             "\"$CLI\" kimutatas -o /dev/stdin z.dat < regi.txt",
             1, "",
             "adatfeldolgozas-cli: /dev/stdout: File not found\n"
             "adatfeldolgozas-cli: /dev/stdin: Access denied (a leíró csak olvasásra nyitott)\n",
             "[ \"$(cat regi.txt)\" = regi ] && [ \"$(ls -A)\" = \"$(printf 'regi.txt\\nz.dat')\" "
             "]"},
        TSor{"AnEncodingWithAPdfIsAUsageError", ADAT "true",
             "\"$CLI\" lista sima -k cp1250 --pdf x.pdf z.dat", 2, "",
             "adatfeldolgozas-cli: a(z) -k kapcsoló a --pdf mellett nem hat (a PDF-nek nincs "
             "kódolása)\nPróbálja: adatfeldolgozas-cli --help\n",
             "[ ! -e x.pdf ]"},
        // --- Standard input is read through its descriptor ------------------
        // A file only root may read, given to "nobody" on standard input.
        TSor{"StandardInputNeedsNoRightsOfItsOwn",
             ADAT "chmod 600 z.dat && \"$CLI\" kimutatas -f csv z.dat > ref.csv",
             ROOTKENT "$SENKI \"$CLI\" kimutatas -f csv - < z.dat > ki.csv", 0, "", "",
             "cmp ki.csv ref.csv"},
        // The whole file is read, and its offset is left for whoever reads next.
        TSor{"StandardInputsOffsetIsLeftAlone", ADAT "true",
             "{ \"$CLI\" maxtanszek -; cat; } < z.dat > ki.bin", 0, "", "",
             "{ echo 13; cat z.dat; } | cmp - ki.bin"},
        // The import's CSV too, and only that: its data file is never standard
        // output, and it is written where "nobody" may write.
        TSor{"TheImportsCsvOnStandardInputNeedsNoRightsOfItsOwn",
             ADAT "\"$CLI\" export -o f.csv z.dat && chmod 600 f.csv && mkdir -m 777 ki",
             ROOTKENT "$SENKI \"$CLI\" import - ki/z.dat < f.csv", 0, "", "", "cmp ki/z.dat z.dat"},
        TSor{"TheImportLeavesStandardInputsOffsetAlone", ADAT "\"$CLI\" export -o f.csv z.dat",
             "{ \"$CLI\" import --ellenorzes - x.dat; cat; } < f.csv > ki.txt", 0, "", "",
             "{ echo '/dev/stdin: rendben, 92 rekord (rekordos alak, UTF-8, \",\" elválasztó)'; "
             "cat f.csv; } | cmp - ki.txt && [ ! -e x.dat ]"},
        // --- Why a path leads nowhere ----------------------------------------
        TSor{"InvalidFilenameSaysWhy", ADAT "ln -s hurok hurok",
             "\"$CLI\" kimutatas -o nincs/x.csv z.dat; \"$CLI\" generalas nincs/a.dat; "
             "\"$CLI\" kimutatas -o hurok z.dat; \"$CLI\" lista sima hurok; "
             "\"$CLI\" lista sima --pdf z.dat/x.pdf z.dat",
             1, "",
             "adatfeldolgozas-cli: nincs/x.csv: Invalid filename (No such file or directory)\n"
             "adatfeldolgozas-cli: nincs/a.dat: Invalid filename (No such file or directory)\n"
             "adatfeldolgozas-cli: hurok: Invalid filename (Too many levels of symbolic links)\n"
             "adatfeldolgozas-cli: hurok: Invalid filename (Too many levels of symbolic links)\n"
             "adatfeldolgozas-cli: z.dat/x.pdf: Invalid filename (Not a directory)\n",
             "[ \"$(ls -A)\" = \"$(printf 'hurok\\nz.dat')\" ]"},
        // 25 folders of 200-byte names: a path of 5,000 bytes.
        TSor{"APathPastTheSystemsLimitIsUsedWhole",
             "n=$(printf 'm%.0s' $(seq 200)); for i in $(seq 25); do mkdir \"$n\" && cd -P \"$n\" "
             "|| exit 1; done",
             "n=$(printf 'm%.0s' $(seq 200)); p=.; for i in $(seq 25); do p=\"$p/$n\"; done; "
             "[ ${#p} -gt 4096 ] || exit 3; \"$CLI\" generalas \"$p/z.dat\" && "
             "\"$CLI\" lista sima --pdf \"$p/l.pdf\" \"$p/z.dat\" && "
             "\"$CLI\" kimutatas -o \"$p/k.txt\" \"$p/z.dat\" && \"$CLI\" maxtanszek \"$p/z.dat\"",
             0, "13\n", "",
             "n=$(printf 'm%.0s' $(seq 200)); d=$PWD; for i in $(seq 25); do cd -P \"$n\"; done; "
             "[ -s z.dat ] && [ -s l.pdf ] && [ -s k.txt ]; r=$?; cd \"$d\" && rm -rf \"$n\"; "
             "exit $r"},
        // --- In place: nothing is touched before the content is whole --------
        TSor{"InPlaceAMissingDataFileLeavesThePdf", HELYBEN,
             ROOTKENT "$SENKI \"$CLI\" lista sima --pdf ro/t.pdf /nincs.dat", 1, "",
             "adatfeldolgozas-cli: /nincs.dat: File not found\n", HELYBEN_MARAD},
        TSor{"InPlaceInvalidDataLeavesThePdf",
             HELYBEN " && cp z.dat h.dat && printf '\\007' | dd of=h.dat bs=1 seek=380 "
                     "conv=notrunc 2>/dev/null",
             ROOTKENT "$SENKI \"$CLI\" lista sima --pdf ro/t.pdf h.dat", 1, "",
             "adatfeldolgozas-cli: h.dat: Hibás adat a(z) 6. rekordban: a szint értéke 7 "
             "(legfeljebb 4 lehet)\n",
             HELYBEN_MARAD},
        TSor{"InPlaceNoPageLeavesThePdf", HELYBEN " && : > ures.dat",
             ROOTKENT "$SENKI \"$CLI\" lista maskent --pdf ro/t.pdf ures.dat", 1, "",
             "adatfeldolgozas-cli: A listának nincs egyetlen lapja sem: nem készült PDF\n",
             HELYBEN_MARAD},
        TSor{"InPlaceASummaryOfNothingLeavesTheFile", HELYBEN,
             ROOTKENT "$SENKI \"$CLI\" kimutatas -o ro/t.pdf /nincs.dat", 1, "",
             "adatfeldolgozas-cli: /nincs.dat: File not found\n", HELYBEN_MARAD},
        TSor{"InPlaceTheWholePdfInTheSameFile", HELYBEN,
             ROOTKENT "$SENKI \"$CLI\" lista osszegfok --pdf ro/t.pdf z.dat", 0, "", "",
             "\"$CLI\" lista osszegfok --pdf o.pdf z.dat && cmp ro/t.pdf o.pdf && "
             "[ \"$(stat -c %i ro/t.pdf)\" = \"$(cat inode)\" ] && [ \"$(ls -A ro)\" = t.pdf ]"},
        // Eighteen writers at once onto one file: it ends as one of their PDFs, whole.
        TSor{"InPlaceWritersTakeTurns",
             HELYBEN " && \"$CLI\" generalas a.dat b.dat c.dat && for f in a b c; do "
                     "\"$CLI\" lista sima --pdf $f.pdf $f.dat || exit 1; done",
             ROOTKENT "for i in 1 2 3 4 5 6; do for f in a b c; do "
                      "( $SENKI \"$CLI\" lista sima --pdf ro/t.pdf $f.dat || echo \"$f: $?\" ) & "
                      "done; done; wait",
             0, "", "",
             "{ cmp -s ro/t.pdf a.pdf || cmp -s ro/t.pdf b.pdf || cmp -s ro/t.pdf c.pdf; } && "
             "[ \"$(ls -A ro)\" = t.pdf ]"},
        // --- Links in a sticky folder open to all ----------------------------
        TSor{"AnotherUsersLinkInAStickyFolderIsNotFollowed", KOZOS,
             ROOTKENT "\"$CLI\" kimutatas -f csv -o kozos/jelentes z.dat; "
                      "\"$CLI\" lista sima --pdf kozos/jelentes z.dat; "
                      "\"$CLI\" generalas kozos/jelentes; \"$CLI\" kimutatas -o kozos/lelogo z.dat",
             1, "",
             "adatfeldolgozas-cli: kozos/jelentes: " IDEGEN_LINK
             "adatfeldolgozas-cli: kozos/jelentes: " IDEGEN_LINK
             "adatfeldolgozas-cli: kozos/jelentes: " IDEGEN_LINK
             "adatfeldolgozas-cli: kozos/lelogo: " IDEGEN_LINK,
             ALDOZAT_EP " && [ -L kozos/jelentes ]"},
        // Nor is one read: the import would show what it read in its problems.
        TSor{"TheImportReadsNoCsvThroughAnotherUsersLink", KOZOS,
             ROOTKENT "\"$CLI\" import kozos/jelentes x.dat; "
                      "\"$CLI\" import --ellenorzes kozos/jelentes x.dat",
             1, "",
             "adatfeldolgozas-cli: kozos/jelentes: " IDEGEN_LINK
             "adatfeldolgozas-cli: kozos/jelentes: " IDEGEN_LINK,
             ALDOZAT_EP " && [ ! -e x.dat ]"},
        // A link there that leads to no file makes none, whoever owns it.
        TSor{"NoFileIsMadeThroughALinkInAStickyFolder", KOZOS,
             "\"$CLI\" lista sima --pdf kozos/sajat z.dat", 1, "",
             "adatfeldolgozas-cli: kozos/sajat: Access denied (nem hozok létre fájlt ragadós, "
             "mindenki által írható mappában álló szimbolikus linken át)\n",
             ALDOZAT_EP},
        // Its owner follows it.
        TSor{"TheOwnerOfTheLinkFollowsIt",
             KOZOS " && mkdir -m 777 senkie && touch senkie/ki.csv && chmod 666 senkie/ki.csv && "
                   "ln -s \"$PWD/senkie/ki.csv\" kozos/senkie && "
                   "{ [ \"$(id -u)\" != 0 ] || chown -h nobody kozos/senkie; }",
             ROOTKENT "$SENKI \"$CLI\" kimutatas -f csv -o kozos/senkie z.dat", 0, "", "",
             "\"$CLI\" kimutatas -f csv z.dat | cmp - senkie/ki.csv && [ -L kozos/senkie ]"},
        // --- A replaced file keeps its ACL -----------------------------------
        // Salary data readable by "nobody" through the ACL, not by the group
        // "users": so it stays after every kind of replacement. The old file
        // stays under a second name, so that no new file can get its inode
        // number once the first replacement has freed it.
        TSor{"AReplacedFileKeepsItsAcl",
             ADAT "echo regi > f.csv && chmod 640 f.csv && stat -c %i f.csv > inode && "
                  "ln f.csv regi.csv",
             ROOTKENT "command -v setfacl > /dev/null || exit 99; chown root:users f.csv && "
                      "setfacl -m u:nobody:r--,g::---,m::r-- f.csv && getfacl -n f.csv > elotte && "
                      "\"$CLI\" kimutatas -f csv -o f.csv z.dat && getfacl -n f.csv | cmp - elotte "
                      "&& \"$CLI\" lista sima --pdf f.csv z.dat && getfacl -n f.csv | cmp - elotte "
                      "&& \"$CLI\" generalas f.csv && getfacl -n f.csv | cmp - elotte",
             0, "", "",
             "[ \"$(stat -c %i f.csv)\" != \"$(cat inode)\" ] && "
             "[ \"$(stat -c %a:%U:%G f.csv)\" = 640:root:users ] && $SENKI cat f.csv > /dev/null "
             "&& ! setpriv --reuid=1 --regid=100 --clear-groups cat f.csv 2> /dev/null"},
        // --- No binary output on a terminal ---------------------------------
        // Whatever the name: standard output on one, /dev/tty, /dev/stdout.
        // Each command runs on a terminal of its own (script gives it one);
        // its exit status follows what it said.
        TSor{
            "NoBinaryOutputOnATerminal", ADAT "ln -s /dev/tty tty",
            "command -v script > /dev/null || exit 99; for c in 'kimutatas -f png -o /dev/tty' "
            "'kimutatas -f png -o /dev/stdout' 'lista sima --pdf /dev/tty' 'lista sima --pdf -' "
            "'lista sima --pdf /dev/stdout' 'export -f xlsx' 'export -f xlsx -o -' "
            "'export -f xlsx -o /dev/tty' 'export -f xlsx -o /dev/stdout' 'export -f xlsx -o tty'; "
            "do script -qec \"\\\"$CLI\\\" $c z.dat\" /dev/null; echo \" $?\"; done",
            0,
            PNG_TERMINALRA PNG_TERMINALRA PDF_TERMINALRA PDF_TERMINALRA PDF_TERMINALRA
                XLSX_TERMINALRA XLSX_TERMINALRA XLSX_TERMINALRA XLSX_TERMINALRA XLSX_TERMINALRA,
            "", "[ \"$(ls -A)\" = \"$(printf 'tty\\nz.dat')\" ]"},
        // A terminal whose device only its holder may open anew: what counts
        // is the descriptor written, not what the name would open.
        TSor{"NoWorkbookOnATerminalOnlyItsHolderMayOpen", ADAT "true",
             ROOTKENT "command -v script > /dev/null || exit 99; "
                      "script -qec \"$SENKI \\\"$CLI\\\" export -f xlsx -o /dev/stdout z.dat\" "
                      "/dev/null; echo \" $?\"",
             0, XLSX_TERMINALRA, "", "[ \"$(ls -A)\" = z.dat ]"}),
    [](const ::testing::TestParamInfo<TSor>& Info) { return std::string(Info.param.Nev); });

}  // namespace
