#include "kornyezet/forgatokonyv.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QPrinter>

namespace teszt {
namespace {

template <typename T>
std::optional<T> Kovetkezo(std::deque<T>& Sor) {
  if (Sor.empty()) return std::nullopt;
  T Elso = std::move(Sor.front());
  Sor.pop_front();
  return Elso;
}

// The next answer of a queue of paths and cancels. A queue used up answers
// as a cancel, and the dialog (Nev) is recorded as unexpected.
std::optional<QString> KovetkezoUt(std::deque<std::optional<QString>>& Sor, const QString& Nev,
                                   QStringList& Varatlan) {
  if (Sor.empty()) {
    Varatlan << Nev;
    return std::nullopt;
  }
  std::optional<QString> Ut;
  if (Sor.front()) Ut = std::move(*Sor.front());  // a path; otherwise a cancel
  Sor.pop_front();
  return Ut;
}

}  // namespace

void TForgatokonyv::KurzorFeljegyzese() {
  const QCursor* Kurzor = QApplication::overrideCursor();
  UtolsoKurzor = Kurzor ? Kurzor->shape() : Qt::ArrowCursor;
}

std::optional<ui::TValasztottFajl> TForgatokonyv::FajlValasztas(
    QWidget*, const ui::TFajlParbeszed& Parbeszed) {
  KurzorFeljegyzese();
  FajlParbeszedek.push_back(Parbeszed);
  const std::optional<QString> Ut =
      Parbeszed.Mentes ? KovetkezoUt(Mentesek, QStringLiteral("mentés"), Varatlan)
                       : KovetkezoUt(Megnyitasok, QStringLiteral("megnyitás"), Varatlan);
  if (!Ut) return std::nullopt;
  return ui::TValasztottFajl{*Ut, Kovetkezo(Szurok).value_or(Parbeszed.Szuro)};
}

bool TForgatokonyv::Kerdes(QWidget*, const QString& Szoveg) {
  KurzorFeljegyzese();
  Kerdesek << Szoveg;
  auto Valasz = Kovetkezo(Valaszok);
  if (!Valasz) Varatlan << Szoveg;
  return Valasz.value_or(false);
}

void TForgatokonyv::Informacio(QWidget*, const QString& Szoveg) {
  KurzorFeljegyzese();
  Uzenetek << Szoveg;
}

ui::THibaValasz TForgatokonyv::HibaJelentes(QWidget*, const QString& Szoveg) {
  KurzorFeljegyzese();
  Hibak << Szoveg;
  return HibaValasz;
}

void TForgatokonyv::Nevjegy(QWidget*, const QString& Szoveg) {
  KurzorFeljegyzese();
  Uzenetek << Szoveg;
}

void TForgatokonyv::QtNevjegy(QWidget*) {
  KurzorFeljegyzese();
  Uzenetek << QStringLiteral("Qt");
}

bool TForgatokonyv::Nyomtatas(QWidget*, QPrinter& Nyomtato) {
  KurzorFeljegyzese();
  ++NyomtatasiParbeszedek;
  const std::optional<QString> Ut = KovetkezoUt(Nyomtatasok, QStringLiteral("nyomtatás"), Varatlan);
  if (!Ut) return false;
  Nyomtato.setOutputFormat(QPrinter::PdfFormat);
  Nyomtato.setOutputFileName(*Ut);
  return true;
}

namespace {

class TForgatokonyvFolyamat : public ui::TFolyamatJelzo {
 public:
  TForgatokonyvFolyamat(TForgatokonyv& Parbeszed, std::size_t Hely)
      : Forgatokonyv(Parbeszed), Index(Hely) {}
  bool Halad(std::uint64_t Kesz) override {
    Forgatokonyv.Folyamatok.at(Index).Kesz = Kesz;
    return !(Forgatokonyv.MegszakitasUtan && Kesz >= *Forgatokonyv.MegszakitasUtan);
  }

 private:
  TForgatokonyv& Forgatokonyv;
  std::size_t Index;
};

}  // namespace

std::unique_ptr<ui::TFolyamatJelzo> TForgatokonyv::Folyamat(QWidget*, const QString& Cim,
                                                            std::uint64_t Osszes,
                                                            ui::TFolyamatEgyseg Egyseg) {
  Folyamatok.push_back({Cim, Osszes, 0, Egyseg});
  if (FolyamatMegjelent) FolyamatMegjelent();
  return std::make_unique<TForgatokonyvFolyamat>(*this, Folyamatok.size() - 1);
}

ui::TMentetlenValasz TForgatokonyv::MentetlenValtozasok(QWidget*, const QString& Szoveg) {
  KurzorFeljegyzese();
  MentetlenKerdesek << Szoveg;
  auto Valasz = Kovetkezo(Mentetlenek);
  if (!Valasz) Varatlan << Szoveg;
  return Valasz.value_or(ui::TMentetlenValasz::Megse);
}

int TForgatokonyv::Valasztas(QWidget*, const QString& Szoveg, const QStringList& Gombok) {
  KurzorFeljegyzese();
  ValasztasKerdesek << Szoveg;
  ValasztasGombok = Gombok;
  auto Valasz = Kovetkezo(Valasztasok);
  if (!Valasz) Varatlan << Szoveg;
  return Valasz.value_or(static_cast<int>(Gombok.size()) - 1);  // as if closed
}

int TForgatokonyv::Modalis(QDialog& Ablak) {
  KurzorFeljegyzese();
  AblakNevek << Ablak.objectName();
  auto Valasz = Kovetkezo(Ablakok);
  if (!Valasz) {
    Varatlan << Ablak.objectName();
    return QDialog::Rejected;
  }
  return (*Valasz)(Ablak);
}

}  // namespace teszt
