#include "ui/csere/csere_futtatas.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <memory>

#include "data/elem.h"
#include "data/folyamat.h"
#include "data/hiba.h"
#include "data/utvonal_bejaras.h"
#include "ui/alkalmazas/folyamat_kapcsolo.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"

namespace ui {
namespace {

// The export's filters, in this order: the record form's three, then the
// employee table's in the same forms.
enum TExportSzuro {
  Utf8Csv = 0,
  Cp1250Csv = 1,
  Xlsx = 2,
  TablaUtf8Csv = 3,
  TablaCp1250Csv = 4,
  TablaXlsx = 5
};

// Whether the two names lead to one file (both found as the safe writer
// finds them).
bool UgyanazAFajl(const std::string& A, const std::string& B) {
  struct stat Egyik {};
  struct stat Masik {};
  return data::UtvonalAdatai(A, Egyik) && data::UtvonalAdatai(B, Masik) &&
         Egyik.st_dev == Masik.st_dev && Egyik.st_ino == Masik.st_ino;
}

}  // namespace

TFajlParbeszed ExportParbeszed(const QString& Adatfajl, const QString& Mappa) {
  TFajlParbeszed Leiras;
  Leiras.Nev = QStringLiteral("sdExport");
  Leiras.Cim = Utf8("Adatfájl exportálása");
  Leiras.Mentes = true;
  Leiras.FelulirasKerdes = true;
  Leiras.Szurok = {Utf8("CSV, UTF-8, vesszővel (*.csv)"),
                   Utf8("CSV, Windows-1250, pontosvesszővel (*.csv)"),
                   Utf8("Excel-munkafüzet (*.xlsx)"),
                   Utf8("Dolgozói táblázat, CSV, UTF-8, vesszővel (*.csv)"),
                   Utf8("Dolgozói táblázat, CSV, Windows-1250, pontosvesszővel (*.csv)"),
                   Utf8("Dolgozói táblázat, Excel-munkafüzet Kimutatás lappal (*.xlsx)")};
  Leiras.Kiterjesztesek = {QStringLiteral("csv"), QStringLiteral("csv"), QStringLiteral("xlsx"),
                           QStringLiteral("csv"), QStringLiteral("csv"), QStringLiteral("xlsx")};
  Leiras.Kiterjesztes = Leiras.Kiterjesztesek.front();
  Leiras.Mappa = Mappa;
  const QString Alap = QFileInfo(Adatfajl).completeBaseName();
  Leiras.Fajl = Alap.isEmpty() ? QStringLiteral("zova") : Alap;
  return Leiras;
}

csere::TExportBeallitas ExportBeallitas(int Szuro) {
  csere::TExportBeallitas Beallitas;
  if (Szuro >= TablaUtf8Csv) Beallitas.Alak = csere::TExportAlak::DolgozoiTabla;
  switch (Szuro) {
    case Cp1250Csv:
    case TablaCp1250Csv:
      Beallitas.Kodolas = csere::TCsvKodolas::Cp1250;
      Beallitas.Elvalaszto = ';';
      break;
    case Xlsx:
    case TablaXlsx:
      Beallitas.Formatum = csere::TExportFormatum::Xlsx;
      break;
    default:
      break;
  }
  return Beallitas;
}

TFajlParbeszed ImportParbeszed(const QString& Mappa) {
  TFajlParbeszed Leiras;
  Leiras.Nev = QStringLiteral("odImport");
  Leiras.Cim = Utf8("CSV-fájl importálása");
  Leiras.Mentes = false;
  Leiras.Kiterjesztes = QStringLiteral("csv");
  Leiras.Szurok = {Utf8("CSV (*.csv *.txt)"), Utf8("minden (*)")};
  Leiras.Mappa = Mappa;
  return Leiras;
}

bool Exportalas(TParbeszed& Parbeszed, QWidget* Szulo, const std::string& Adatfajl,
                const std::string& Cel, const csere::TExportBeallitas& Beallitas) {
  if (UgyanazAFajl(Adatfajl, Cel)) {
    throw std::runtime_error(
        (Utf8("A(z) %1 maga az adatfájl: az export nem írhat bele").arg(FajlNeve(Cel)))
            .toStdString());
  }
  const auto Rekordok =
      static_cast<std::uint64_t>(std::max<qint64>(0, QFileInfo(UtvonalSzoveg(Adatfajl)).size()) /
                                 static_cast<qint64>(data::ElemMeret));
  const std::unique_ptr<TFolyamatJelzo> Jelzo =
      Parbeszed.Folyamat(Szulo, Utf8("Exportálás…"), Rekordok, TFolyamatEgyseg::Rekord);
  try {
    csere::ExportFajlba(Adatfajl, Cel, Beallitas, Lepesekben(*Jelzo));
  } catch (const data::TMegszakitva&) {
    return false;
  }
  return true;
}

std::optional<csere::TImportEredmeny> Importalas(TParbeszed& Parbeszed, QWidget* Szulo,
                                                 csere::TBemenet& Bemenet, const std::string& Csv,
                                                 const std::string& Cel,
                                                 const csere::TImportBeallitas& Beallitas) {
  if (UgyanazAFajl(Csv, Cel)) {
    throw std::runtime_error(
        (Utf8("A(z) %1 maga a CSV-fájl: az import nem írhat bele").arg(FajlNeve(Cel)))
            .toStdString());
  }
  const std::unique_ptr<TFolyamatJelzo> Jelzo =
      Parbeszed.Folyamat(Szulo, Utf8("Importálás…"), 100, TFolyamatEgyseg::Szazalek);
  try {
    return csere::ImportBemenetbol(Bemenet, Cel, Beallitas, Szazalekban(*Jelzo));
  } catch (const data::TMegszakitva&) {
    return std::nullopt;
  }
}

}  // namespace ui
