#include "ui/csere/csere_futtatas.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <memory>

#include "data/elem.h"
#include "data/folyamat.h"
#include "data/hiba.h"
#include "data/utvonal_bejaras.h"
#include "ui/alkalmazas/folyamat_kapcsolo.h"

namespace ui {
namespace {

QString U(const char* Utf8) { return QString::fromUtf8(Utf8); }

// The export's filters, in this order.
enum TExportSzuro { Utf8Csv = 0, Cp1250Csv = 1, Xlsx = 2 };

// Whether the two names lead to one file (both found as the safe writer
// finds them).
bool UgyanazAFajl(const std::string& A, const std::string& B) {
  struct stat Egyik {};
  struct stat Masik {};
  return data::UtvonalAdatai(A, Egyik) && data::UtvonalAdatai(B, Masik) &&
         Egyik.st_dev == Masik.st_dev && Egyik.st_ino == Masik.st_ino;
}

QString Nev(const std::string& Ut) {
  return QFileInfo(QFile::decodeName(QByteArray::fromStdString(Ut))).fileName();
}

}  // namespace

TFajlParbeszed ExportParbeszed(const QString& Adatfajl, const QString& Mappa) {
  TFajlParbeszed Leiras;
  Leiras.Nev = QStringLiteral("sdExport");
  Leiras.Cim = U("Adatfájl exportálása");
  Leiras.Mentes = true;
  Leiras.FelulirasKerdes = true;
  Leiras.Szurok = {U("CSV, UTF-8, vesszővel (*.csv)"),
                   U("CSV, Windows-1250, pontosvesszővel (*.csv)"), U("Excel-munkafüzet (*.xlsx)")};
  Leiras.Kiterjesztesek = {QStringLiteral("csv"), QStringLiteral("csv"), QStringLiteral("xlsx")};
  Leiras.Kiterjesztes = Leiras.Kiterjesztesek.front();
  Leiras.Mappa = Mappa;
  const QString Alap = QFileInfo(Adatfajl).completeBaseName();
  Leiras.Fajl = Alap.isEmpty() ? QStringLiteral("zova") : Alap;
  return Leiras;
}

csere::TExportBeallitas ExportBeallitas(int Szuro) {
  csere::TExportBeallitas Beallitas;
  switch (Szuro) {
    case Cp1250Csv:
      Beallitas.Kodolas = csere::TCsvKodolas::Cp1250;
      Beallitas.Elvalaszto = ';';
      break;
    case Xlsx:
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
  Leiras.Cim = U("CSV-fájl importálása");
  Leiras.Mentes = false;
  Leiras.Kiterjesztes = QStringLiteral("csv");
  Leiras.Szurok = {U("CSV (*.csv *.txt)"), U("minden (*)")};
  Leiras.Mappa = Mappa;
  return Leiras;
}

bool Exportalas(TParbeszed& Parbeszed, QWidget* Szulo, const std::string& Adatfajl,
                const std::string& Cel, const csere::TExportBeallitas& Beallitas) {
  if (UgyanazAFajl(Adatfajl, Cel)) {
    throw data::THiba(
        (U("A(z) %1 maga az adatfájl: az export nem írhat bele").arg(Nev(Cel))).toStdString());
  }
  const auto Rekordok = static_cast<std::uint64_t>(
      std::max<qint64>(0,
                       QFileInfo(QFile::decodeName(QByteArray::fromStdString(Adatfajl))).size()) /
      static_cast<qint64>(data::ElemMeret));
  const std::unique_ptr<TFolyamatJelzo> Jelzo =
      Parbeszed.Folyamat(Szulo, U("Exportálás…"), Rekordok, TFolyamatEgyseg::Rekord);
  try {
    csere::ExportFajlba(Adatfajl, Cel, Beallitas, Lepesekben(*Jelzo));
  } catch (const data::TMegszakitva&) {
    return false;
  }
  return true;
}

std::optional<csere::TImportEredmeny> Importalas(TParbeszed& Parbeszed, QWidget* Szulo,
                                                 const std::string& Csv, const std::string& Cel,
                                                 const csere::TImportBeallitas& Beallitas) {
  if (UgyanazAFajl(Csv, Cel)) {
    throw data::THiba(
        (U("A(z) %1 maga a CSV-fájl: az import nem írhat bele").arg(Nev(Cel))).toStdString());
  }
  const std::unique_ptr<TFolyamatJelzo> Jelzo =
      Parbeszed.Folyamat(Szulo, U("Importálás…"), 100, TFolyamatEgyseg::Szazalek);
  try {
    return csere::ImportFajlbol(Csv, Cel, Beallitas, Szazalekban(*Jelzo));
  } catch (const data::TMegszakitva&) {
    return std::nullopt;
  }
}

}  // namespace ui
