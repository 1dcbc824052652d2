#include "csere/xlsx_export.h"

#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "csere/oszlopok.h"
#include "data/fajl_hiba.h"
#include "data/leiro.h"
#include "listing/utf8_atalakito.h"

namespace csere {
namespace {

constexpr std::uint64_t JelentesKoz = 65536;

[[noreturn]] void XlsxHiba(std::string_view Miert) {
  throw data::THiba("az XLSX nem k\xE9sz\xFClt el: " + std::string(Miert));  // készült
}

// The temporary folder: $TMPDIR when it names one, otherwise /tmp.
std::string AtmenetiMappa() {
  const char* Mappa = std::getenv("TMPDIR");
  return Mappa != nullptr && Mappa[0] == '/' ? Mappa : "/tmp";
}

// A file for the library to write its ZIP into, and to read it back from:
// an unnamed one where the file system has them (nothing is left behind
// whatever happens), otherwise a named one removed at once after the library
// is done with its name.
class TAtmenetiZip {
 public:
  TAtmenetiZip() {
    const std::string Mappa = AtmenetiMappa();
    Leiro = data::TLeiro(::open(Mappa.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (Leiro.Nyitva()) {
      Ut = "/proc/self/fd/" + std::to_string(Leiro.Szama());
      return;
    }
    std::string Minta = Mappa + "/adatfeldolgozas-XXXXXX.xlsx";
    Leiro = data::TLeiro(::mkostemps(Minta.data(), 5, O_CLOEXEC));
    if (!Leiro.Nyitva()) {
      throw data::TFajlHiba(data::RendszerHibaSzoveg(errno, Mappa), Mappa);
    }
    Ut = Minta;
    Nevvel = true;
  }
  ~TAtmenetiZip() {
    if (Nevvel) ::unlink(Ut.c_str());
  }
  TAtmenetiZip(const TAtmenetiZip&) = delete;
  TAtmenetiZip& operator=(const TAtmenetiZip&) = delete;

  const std::string& Utvonal() const { return Ut; }

  // Its bytes, in blocks, to Cel.
  void Atad(TBajtCel& Cel) const {
    constexpr std::size_t Blokk = std::size_t{1} << 20;
    const auto Puffer = std::make_unique_for_overwrite<char[]>(Blokk);
    off_t Hely = 0;
    for (;;) {
      const ssize_t Olvasott = ::pread(Leiro.Szama(), Puffer.get(), Blokk, Hely);
      if (Olvasott < 0 && errno == EINTR) continue;
      if (Olvasott < 0) throw data::TFajlHiba(data::RendszerHibaSzoveg(errno, Ut), Ut);
      if (Olvasott == 0) return;
      Cel.Ir(std::string_view(Puffer.get(), static_cast<std::size_t>(Olvasott)));
      Hely += Olvasott;
    }
  }

 private:
  data::TLeiro Leiro;
  std::string Ut;
  bool Nevvel = false;
};

struct TMunkafuzetTorlo {
  void operator()(lxw_workbook* Munkafuzet) const { lxw_workbook_free(Munkafuzet); }
};

// A record field as a cell's text: UTF-8, a control character (which XML
// cannot carry) as U+FFFD.
std::string Cella(std::string_view Cp1250, const listing::TUtf8Atalakito& Utf8) {
  std::string Szoveg = Utf8.Atalakit(Cp1250);
  for (std::size_t i = 0; i < Szoveg.size(); ++i) {
    const auto b = static_cast<unsigned char>(Szoveg[i]);
    if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') {
      Szoveg.replace(i, 1, "\xEF\xBF\xBD");
      i += 2;
    }
  }
  return Szoveg;
}

void Ellenoriz(lxw_error Hiba) {
  if (Hiba != LXW_NO_ERROR) XlsxHiba(lxw_strerror(Hiba));
}

}  // namespace

void XlsxExport(data::TFile& Fajl, std::uint64_t Rekordok, TBajtCel& Cel, const TFolyamat& Folyamat,
                TDefinialatlanGyujto& Definialatlanok) {
  const listing::TUtf8Atalakito Utf8 = CsereUtf8Atalakito();
  TAtmenetiZip Zip;
  lxw_workbook_options Beallitas{};
  Beallitas.constant_memory = LXW_TRUE;
  std::unique_ptr<lxw_workbook, TMunkafuzetTorlo> Munkafuzet(
      workbook_new_opt(Zip.Utvonal().c_str(), &Beallitas));
  if (!Munkafuzet) XlsxHiba("libxlsxwriter");
  lxw_worksheet* Lap = workbook_add_worksheet(Munkafuzet.get(), "nyilvantartas");
  lxw_format* Fejlec = workbook_add_format(Munkafuzet.get());
  lxw_format* Szam = workbook_add_format(Munkafuzet.get());
  lxw_format* Szoveg = workbook_add_format(Munkafuzet.get());
  if (Lap == nullptr || Fejlec == nullptr || Szam == nullptr || Szoveg == nullptr) {
    XlsxHiba("libxlsxwriter");
  }
  format_set_bold(Fejlec);
  // The salary in plain digits, without grouping: a spreadsheet that saves
  // its cells as shown then writes "26000", which any import reads, not the
  // "26,000" of an English locale. A telephone number typed in stays text
  // (its leading zeros kept).
  format_set_num_format(Szam, "0");
  format_set_num_format(Szoveg, "@");

  // Widths in characters: each field's capacity and a little.
  constexpr struct {
    TOszlop Oszlop;
    double Szelesseg;
  } Oszlopok[] = {{TOszlop::Szint, 10},
                  {TOszlop::Nev, 30},
                  {TOszlop::Cim, 28},
                  {TOszlop::Tel, 12},
                  {TOszlop::Fizu, 14}};
  for (lxw_col_t i = 0; i < 5; ++i) {
    const TOszlop Oszlop = Oszlopok[i].Oszlop;
    Ellenoriz(worksheet_set_column(Lap, i, i, Oszlopok[i].Szelesseg,
                                   Oszlop == TOszlop::Fizu  ? Szam
                                   : Oszlop == TOszlop::Tel ? Szoveg
                                                            : nullptr));
    const std::string Szo(OszlopSzo(Oszlopok[i].Oszlop));
    Ellenoriz(worksheet_write_string(Lap, 0, i, Szo.c_str(), Fejlec));
  }
  worksheet_freeze_panes(Lap, 1, 0);

  data::TElem Elem;
  lxw_row_t Sor = 0;
  while (!Fajl.Vege()) {
    Fajl.Olvas(Elem);
    ++Sor;
    const std::string SzintSzoveg(SzintSzo(static_cast<unsigned>(Elem.Szint)));
    Ellenoriz(worksheet_write_string(Lap, Sor, 0, SzintSzoveg.c_str(), nullptr));
    Ellenoriz(worksheet_write_string(Lap, Sor, 1, Cella(Elem.Nev.Szoveg(), Utf8).c_str(), nullptr));
    Ellenoriz(worksheet_write_string(Lap, Sor, 2, Cella(Elem.Cim.Szoveg(), Utf8).c_str(), nullptr));
    Ellenoriz(worksheet_write_string(Lap, Sor, 3, Cella(Elem.Tel.Szoveg(), Utf8).c_str(), Szoveg));
    Ellenoriz(worksheet_write_number(Lap, Sor, 4, Elem.Fizu, Szam));
    Definialatlanok.Rekord(Elem, Sor);
    if (Sor % JelentesKoz == 0) Jelent(Folyamat, Sor, Rekordok);
  }
  Ellenoriz(workbook_close(Munkafuzet.release()));
  Zip.Atad(Cel);
  Jelent(Folyamat, Sor, Rekordok);
}

}  // namespace csere
