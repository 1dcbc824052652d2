#include "ui/kimeneti_nezet/kimeneti_nezet_hozzaferes.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>

#include "ui/kimeneti_nezet/kimeneti_nezet.h"

namespace ui {
namespace {

int Egesz(std::size_t Ertek) {
  return static_cast<int>(std::min<std::size_t>(Ertek, static_cast<std::size_t>(INT_MAX)));
}

// A few lines of the text on their own, for Qt's own rules of characters,
// words and sentences, which want the whole text they look at.
class TReszlet : public QAccessibleTextInterface {
 public:
  explicit TReszlet(QString Szoveg) : Resz(std::move(Szoveg)) {}
  void selection(int, int* Tol, int* Ig) const override { *Tol = *Ig = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int Tol, int Ig) const override { return Resz.mid(Tol, Ig - Tol); }
  int characterCount() const override { return static_cast<int>(Resz.size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int*, int*) const override { return {}; }

 private:
  QString Resz;
};

class TKimenetiNezetHozzaferes : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TKimenetiNezetHozzaferes(TKimenetiNezet* Nezet)
      : QAccessibleWidget(Nezet, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType Tipus) override {
    if (Tipus == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Tipus);
  }

  QAccessible::State state() const override {
    QAccessible::State Allapot = QAccessibleWidget::state();
    Allapot.readOnly = true;
    Allapot.editable = false;
    Allapot.multiLine = true;
    Allapot.selectableText = true;
    return Allapot;
  }

  // The name is the view's description, its tooltip, unless it is given
  // one of its own; its value is not the text (that may be 85 MB).
  QString text(QAccessible::Text Mit) const override {
    if (Mit == QAccessible::Name) {
      const QString Nev = Nezet().accessibleName();
      return Nev.isEmpty() ? Nezet().toolTip() : Nev;
    }
    if (Mit == QAccessible::Value) return {};
    return QAccessibleWidget::text(Mit);
  }

  void selection(int Melyik, int* Tol, int* Ig) const override {
    *Tol = *Ig = 0;
    if (Melyik != 0 || !Nezet().VanKijeloles()) return;
    *Tol = KarakterEltolas(Nezet(), std::min(Nezet().HorgonyHelye(), Nezet().KurzorHelye()));
    *Ig = KarakterEltolas(Nezet(), std::max(Nezet().HorgonyHelye(), Nezet().KurzorHelye()));
  }
  int selectionCount() const override { return Nezet().VanKijeloles() ? 1 : 0; }
  void addSelection(int Tol, int Ig) override { setSelection(0, Tol, Ig); }
  void removeSelection(int Melyik) override {
    if (Melyik == 0) Nezet().Kijelol(Nezet().KurzorHelye(), Nezet().KurzorHelye());
  }
  void setSelection(int Melyik, int Tol, int Ig) override {
    if (Melyik == 0) Nezet().Kijelol(Hely(Tol), Hely(Ig));
  }

  int cursorPosition() const override { return KarakterEltolas(Nezet(), Nezet().KurzorHelye()); }
  void setCursorPosition(int Eltolas) override {
    const THely H = Hely(Eltolas);
    Nezet().Kijelol(H, H);
    Nezet().Megmutat(H, H);
  }

  // At most what a copy takes (TKimenetiNezet::MasolasiHatar): the whole
  // text of a long listing would not fit a string.
  QString text(int Tol, int Ig) const override {
    const auto Legtobb = static_cast<long long>(Nezet().MasolasiKorlat());
    Ig = static_cast<int>(std::min<long long>(Ig, static_cast<long long>(Tol) + Legtobb));
    return Nezet().Szoveg(Hely(Tol), Hely(Ig));
  }
  int characterCount() const override { return Egesz(Lista().Karakterek()); }

  QString textBeforeOffset(int Eltolas, QAccessible::TextBoundaryType Hatar, int* Tol,
                           int* Ig) const override {
    return Reszlet(-1, Eltolas, Hatar, Tol, Ig);
  }
  QString textAfterOffset(int Eltolas, QAccessible::TextBoundaryType Hatar, int* Tol,
                          int* Ig) const override {
    return Reszlet(1, Eltolas, Hatar, Tol, Ig);
  }
  QString textAtOffset(int Eltolas, QAccessible::TextBoundaryType Hatar, int* Tol,
                       int* Ig) const override {
    return Reszlet(0, Eltolas, Hatar, Tol, Ig);
  }

  QRect characterRect(int Eltolas) const override {
    const THely H = Hely(Eltolas);
    const TKimenetiNezet& N = Nezet();
    const qreal x = N.SorKezdete() + static_cast<qreal>(H.Oszlop) * N.KarakterSzelesseg();
    const qreal y =
        (static_cast<qreal>(H.Sor) - static_cast<qreal>(N.ElsoLathatoSor())) * N.SorMagassag();
    const QPoint Bal =
        N.viewport()->mapToGlobal(QPoint(static_cast<int>(std::floor(x)), static_cast<int>(y)));
    return {Bal, QSize(static_cast<int>(std::ceil(N.KarakterSzelesseg())), N.SorMagassag())};
  }

  int offsetAtPoint(const QPoint& Pont) const override {
    const TKimenetiNezet& N = Nezet();
    const QPoint Helyi = N.viewport()->mapFromGlobal(Pont);
    if (!N.viewport()->rect().contains(Helyi)) return -1;
    const std::size_t Sor =
        N.ElsoLathatoSor() + static_cast<std::size_t>(Helyi.y() / N.SorMagassag());
    if (Sor >= N.Dokumentum().Sorok()) return -1;
    const double Oszlop = std::floor((Helyi.x() - N.SorKezdete()) / N.KarakterSzelesseg());
    const auto Hossz = static_cast<double>(N.Dokumentum().Sor(Sor).size());
    return KarakterEltolas(N, {Sor, static_cast<std::size_t>(std::clamp(Oszlop, 0.0, Hossz))});
  }

  void scrollToSubstring(int Tol, int Ig) override { Nezet().Megmutat(Hely(Tol), Hely(Ig)); }

  // One look throughout.
  QString attributes(int, int* Tol, int* Ig) const override {
    *Tol = 0;
    *Ig = characterCount();
    return {};
  }

 private:
  TKimenetiNezet& Nezet() const { return *static_cast<TKimenetiNezet*>(widget()); }
  // A screen reader reads the file as it is when it asks (a file changed in
  // place shows what it holds now).
  const TListaDokumentum& Lista() const {
    Nezet().Dokumentum().Ujraolvasas();
    return Nezet().Dokumentum();
  }

  // An offset of the text as a place of the view.
  THely Hely(int Eltolas) const {
    const std::size_t e =
        std::min(static_cast<std::size_t>(std::max(0, Eltolas)), Lista().Karakterek());
    if (Lista().Sorok() == 0) return {};
    const std::size_t Sor = Lista().EltolasSora(e);
    return {Sor, e - Lista().Eltolas(Sor)};
  }
  // Where line i starts, and where the next one does (or the text ends).
  int SorEleje(std::size_t i) const { return Egesz(Lista().Eltolas(i)); }
  int SorUtan(std::size_t i) const {
    return i + 1 < Lista().Sorok() ? Egesz(Lista().Eltolas(i + 1)) : characterCount();
  }

  // The item before (-1), at (0) or after (1) the offset. Lines come
  // straight from the store, each with its line break, as Qt counts them;
  // characters, words and sentences from Qt's own rules over the offset's
  // line and its neighbours.
  QString Reszlet(int Merre, int Eltolas, QAccessible::TextBoundaryType Hatar, int* Tol,
                  int* Ig) const {
    *Tol = *Ig = -1;
    const int Hossz = characterCount();
    if (Eltolas == -2) Eltolas = cursorPosition();
    if (Eltolas == -1) Eltolas = Hossz;
    if (Hossz == 0 || Eltolas < 0 || Eltolas > Hossz) return {};
    if (Hatar == QAccessible::NoBoundary) {
      if (Merre != 0) return {};
      *Tol = 0;
      *Ig = Hossz;
      return text(0, Hossz);
    }
    const std::size_t Sor = Lista().EltolasSora(static_cast<std::size_t>(Eltolas));
    if (Hatar == QAccessible::LineBoundary || Hatar == QAccessible::ParagraphBoundary) {
      if ((Merre < 0 && Sor == 0) || (Merre > 0 && Sor + 1 >= Lista().Sorok())) return {};
      const std::size_t Melyik = Merre < 0 ? Sor - 1 : Merre > 0 ? Sor + 1 : Sor;
      *Tol = SorEleje(Melyik);
      *Ig = SorUtan(Melyik);
      return text(*Tol, *Ig);
    }
    const std::size_t Elso = Sor > 0 ? Sor - 1 : 0;
    const std::size_t Utolso = std::min(Sor + 1, Lista().Sorok() - 1);
    const int Kezdet = SorEleje(Elso);
    TReszlet Resz(text(Kezdet, SorUtan(Utolso)));
    const int Helyi = Eltolas - Kezdet;
    QString Eredmeny =
        Merre < 0   ? Resz.QAccessibleTextInterface::textBeforeOffset(Helyi, Hatar, Tol, Ig)
        : Merre > 0 ? Resz.QAccessibleTextInterface::textAfterOffset(Helyi, Hatar, Tol, Ig)
                    : Resz.QAccessibleTextInterface::textAtOffset(Helyi, Hatar, Tol, Ig);
    if (*Tol >= 0) *Tol += Kezdet;
    if (*Ig >= 0) *Ig += Kezdet;
    return Eredmeny;
  }
};

QAccessibleInterface* Gyar(const QString&, QObject* Objektum) {
  if (auto* Nezet = qobject_cast<TKimenetiNezet*>(Objektum)) {
    return new TKimenetiNezetHozzaferes(Nezet);
  }
  return nullptr;
}

}  // namespace

void KimenetiNezetHozzaferesTelepitese() {
  static const bool Telepitve = [] {
    QAccessible::installFactory(&Gyar);
    return true;
  }();
  (void)Telepitve;
}

int KarakterEltolas(const TKimenetiNezet& Nezet, THely H) {
  const TListaDokumentum& Lista = Nezet.Dokumentum();
  if (Lista.Sorok() == 0) return 0;
  const std::size_t Sor = std::min(H.Sor, Lista.Sorok() - 1);
  return Egesz(Lista.Eltolas(Sor) + std::min(H.Oszlop, Lista.Sor(Sor).size()));
}

}  // namespace ui
