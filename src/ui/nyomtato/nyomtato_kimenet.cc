#include "ui/nyomtato/nyomtato_kimenet.h"

#include <stdlib.h>
#include <unistd.h>

#include <QFile>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <cerrno>
#include <cstdio>
#include <string>

#include "data/fajl_hiba.h"
#include "nyomtatas/nyomtatas_hiba.h"
#include "ui/nyomtato/qt_lap_rajzolo.h"

namespace ablak {
namespace {

// The file a print to a file writes while it runs, beside the target: gone
// unless Atnevez gives it the target's name.
class TAtmenetiCel {
 public:
  explicit TAtmenetiCel(std::string Utvonal) : Cel(std::move(Utvonal)) {
    const auto Per = Cel.rfind('/');
    const std::string Mappa = Per == std::string::npos ? "." : Per == 0 ? "/" : Cel.substr(0, Per);
    const std::string Nev = Per == std::string::npos ? Cel : Cel.substr(Per + 1);
    Atmeneti = Mappa + "/." + Nev + ".XXXXXX";
    const int Leiro = ::mkstemp(Atmeneti.data());
    if (Leiro < 0) {
      const int Hibakod = errno;
      Atmeneti.clear();
      throw adat::TFajlHiba(adat::RendszerHibaSzoveg(Hibakod, Cel), Cel);
    }
    ::close(Leiro);
  }
  ~TAtmenetiCel() {
    if (!Atmeneti.empty()) ::unlink(Atmeneti.c_str());
  }
  TAtmenetiCel(const TAtmenetiCel&) = delete;
  TAtmenetiCel& operator=(const TAtmenetiCel&) = delete;

  const std::string& Ut() const { return Atmeneti; }
  void Atnevez() {
    if (std::rename(Atmeneti.c_str(), Cel.c_str()) != 0) {
      throw adat::TFajlHiba(adat::RendszerHibaSzoveg(errno, Cel), Cel);
    }
    Atmeneti.clear();
  }

 private:
  std::string Cel;
  std::string Atmeneti;
};

// The printer's file name is put back whatever happens.
class TKimenetiNevVisszaallitas {
 public:
  explicit TKimenetiNevVisszaallitas(QPrinter& Nyomtato)
      : Cel(Nyomtato), Nev(Nyomtato.outputFileName()) {}
  ~TKimenetiNevVisszaallitas() { Cel.setOutputFileName(Nev); }
  TKimenetiNevVisszaallitas(const TKimenetiNevVisszaallitas&) = delete;
  TKimenetiNevVisszaallitas& operator=(const TKimenetiNevVisszaallitas&) = delete;

 private:
  QPrinter& Cel;
  QString Nev;
};

}  // namespace

nyomtatas::TPapir Papir(const QPageLayout& Elrendezes) {
  const QRectF Lap = Elrendezes.fullRect(QPageLayout::Point);
  const QMarginsF Margo = Elrendezes.margins(QPageLayout::Point);
  nyomtatas::TPapir Eredmeny;
  Eredmeny.Szelesseg = Lap.width();
  Eredmeny.Magassag = Lap.height();
  Eredmeny.Bal = Margo.left();
  Eredmeny.Felso = Margo.top();
  Eredmeny.Jobb = Margo.right();
  Eredmeny.Also = Margo.bottom();
  return Eredmeny;
}

void AlapBeallitas(QPrinter& Nyomtato) {
  Nyomtato.setPageSize(QPageSize(QPageSize::A4));
  Nyomtato.setPageOrientation(QPageLayout::Portrait);
  Nyomtato.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  Nyomtato.setDocName(QString::fromUtf8("Adatfeldolgozás lista"));
  Nyomtato.setCreator(QString::fromUtf8("Adatfeldolgozás"));
}

std::uint64_t Nyomtat(QPrinter& Nyomtato, const TListaLapjai& Lapok,
                      nyomtatas::TFolyamat* Folyamat) {
  TQtLapRajzolo Rajzolo(Papir(Nyomtato.pageLayout()), Lapok.Laphossz());
  std::uint64_t Elso = 1;
  std::uint64_t Utolso = Lapok.Lapok();
  if (Nyomtato.printRange() == QPrinter::PageRange && Nyomtato.fromPage() > 0) {
    Elso = static_cast<std::uint64_t>(Nyomtato.fromPage());
    Utolso = std::min(Utolso,
                      static_cast<std::uint64_t>(std::max(Nyomtato.toPage(), Nyomtato.fromPage())));
  }

  TKimenetiNevVisszaallitas Visszaallitas(Nyomtato);
  std::optional<TAtmenetiCel> Atmeneti;
  if (Nyomtato.outputFormat() == QPrinter::PdfFormat && !Nyomtato.outputFileName().isEmpty()) {
    Atmeneti.emplace(QFile::encodeName(Nyomtato.outputFileName()).toStdString());
    Nyomtato.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(Atmeneti->Ut())));
  }
  Nyomtato.setFullPage(
      true);  // the painter's origin is the sheet's corner; the plan keeps the margins

  QPainter Festo;
  if (!Festo.begin(&Nyomtato)) {
    throw nyomtatas::TNyomtatasHiba("A nyomtat\xE1s nem ind\xEDthat\xF3");  // nyomtatás, indítható
  }
  const double Pont = Nyomtato.resolution() / 72.0;
  Festo.scale(Pont, Pont);
  nyomtatas::TLap Lap;
  std::uint64_t Kesz = 0;
  try {
    for (std::uint64_t k = Elso; k <= Utolso; ++k) {
      if (k > Elso && !Nyomtato.newPage()) {
        throw nyomtatas::TNyomtatasHiba("A nyomtat\xE1s megszakadt");  // nyomtatás
      }
      Lapok.Lap(k - 1, Lap);
      Rajzolo.Rajzol(Festo, Lap);
      ++Kesz;
      if (Folyamat != nullptr) Folyamat->Lap(Kesz);
    }
  } catch (...) {
    Nyomtato.abort();
    Festo.end();
    throw;
  }
  if (!Festo.end()) throw nyomtatas::TNyomtatasHiba("A nyomtat\xE1s nem siker\xFClt");  // sikerült
  if (Atmeneti) Atmeneti->Atnevez();
  return Kesz;
}

}  // namespace ablak
