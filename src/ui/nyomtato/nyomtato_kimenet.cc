#include "ui/nyomtato/nyomtato_kimenet.h"

#include <unistd.h>

#include <QDir>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QTemporaryFile>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "data/biztonsagos_iras.h"
#include "data/fajl_hiba.h"
#include "nyomtatas/nyomtatas_hiba.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"
#include "ui/nyomtato/qt_lap_rajzolo.h"

namespace ui {
namespace {

// A print into a file: Qt's PDF engine writes a file of its own in the
// temporary folder (it takes only a name); when the print is complete, that
// file is copied into the target through the one safe writer, which has
// checked the target before anything was drawn. A cancel or a failure leaves
// the target as it was.
class TFajlbaNyomtatas {
 public:
  explicit TFajlbaNyomtatas(const QString& Ut)
      : Cel(Utvonal(Ut)),
        Atmeneti(QDir::tempPath() + QStringLiteral("/adatfeldolgozas-nyomtatas-XXXXXX.pdf")) {
    if (!Atmeneti.open()) {
      const int Hibakod = errno != 0 ? errno : EIO;
      throw data::TFajlHiba(
          data::OkkalEgyutt(data::AlapHibaSzoveg(Hibakod),
                            Utvonal(QDir::tempPath()) + ": " + data::RendszerOk(Hibakod)),
          Utvonal(Ut));
    }
  }

  QString Ut() const { return Atmeneti.fileName(); }

  // The complete print into the target.
  void Atmasol() {
    const int Leiro = Atmeneti.handle();
    std::vector<char> Darab(std::size_t{1} << 16);
    for (off_t Hely = 0;;) {
      const ssize_t Olvasott = ::pread(Leiro, Darab.data(), Darab.size(), Hely);
      if (Olvasott < 0 && errno == EINTR) continue;
      if (Olvasott < 0) {
        throw nyomtatas::TNyomtatasHiba("A nyomtatás nem sikerült");
      }
      if (Olvasott == 0) break;
      Cel.Ir(Darab.data(), static_cast<std::size_t>(Olvasott));
      Hely += Olvasott;
    }
    Cel.Befejez();
  }

 private:
  data::TBiztonsagosFajl Cel;
  QTemporaryFile Atmeneti;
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
  Nyomtato.setDocName(Utf8("Adatfeldolgozás lista"));
  Nyomtato.setCreator(Utf8("Adatfeldolgozás"));
}

std::uint64_t Nyomtat(QPrinter& Nyomtato, const TListaLapjai& Lapok,
                      const data::TFolyamat& Folyamat,
                      const std::optional<nyomtatas::TLapKeret>& Keret) {
  TQtLapRajzolo Rajzolo(Papir(Nyomtato.pageLayout()), Lapok.Laphossz());
  Rajzolo.Keretezes(Keret);
  std::uint64_t Elso = 1;
  std::uint64_t Utolso = Lapok.Lapok();
  if (Nyomtato.printRange() == QPrinter::PageRange && Nyomtato.fromPage() > 0) {
    Elso = static_cast<std::uint64_t>(Nyomtato.fromPage());
    Utolso = std::min(Utolso,
                      static_cast<std::uint64_t>(std::max(Nyomtato.toPage(), Nyomtato.fromPage())));
  }

  TKimenetiNevVisszaallitas Visszaallitas(Nyomtato);
  std::optional<TFajlbaNyomtatas> Fajlba;
  if (Nyomtato.outputFormat() == QPrinter::PdfFormat && !Nyomtato.outputFileName().isEmpty()) {
    Fajlba.emplace(Nyomtato.outputFileName());
    Nyomtato.setOutputFileName(Fajlba->Ut());
  }
  Nyomtato.setFullPage(
      true);  // the painter's origin is the sheet's corner; the plan keeps the margins

  QPainter Festo;
  if (!Festo.begin(&Nyomtato)) {
    throw nyomtatas::TNyomtatasHiba("A nyomtatás nem indítható");
  }
  const double Pont = Nyomtato.resolution() / 72.0;
  Festo.scale(Pont, Pont);
  nyomtatas::TLap Lap;
  std::uint64_t Kesz = 0;
  try {
    for (std::uint64_t k = Elso; k <= Utolso; ++k) {
      if (k > Elso && !Nyomtato.newPage()) {
        throw nyomtatas::TNyomtatasHiba("A nyomtatás megszakadt");
      }
      Lapok.Lap(k - 1, Lap);
      Rajzolo.Rajzol(Festo, Lap);
      ++Kesz;
      data::Jelent(Folyamat, Kesz, Utolso - Elso + 1);
    }
  } catch (...) {
    Nyomtato.abort();
    Festo.end();
    throw;
  }
  if (!Festo.end()) throw nyomtatas::TNyomtatasHiba("A nyomtatás nem sikerült");
  if (Fajlba) Fajlba->Atmasol();
  return Kesz;
}

}  // namespace ui
