// The output view's selection as the primary selection. A selection may be a
// whole listing of 85 MB, and the keys change it line by line, so its text is
// made only when another program asks for it (a middle-click paste), from
// the listing as it is then; once the listing is cleared or the view is gone
// it is empty. The program that asks takes the text whole at once (an X
// server's clipboard transfer sends it on in pieces from there), so it is
// made whole: a selection of more than the view copies
// (TKimenetiNezet::MasolasiHatar) gives nothing, where the window would
// wait for it and no paste would take it.
#pragma once

#include <QMimeData>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <cstdint>

#include "ui/kimeneti_nezet/szoveg_hely.h"

namespace ui {

class TKimenetiNezet;

class TKijelolesAdat : public QMimeData {
  Q_OBJECT

 public:
  TKijelolesAdat(TKimenetiNezet& Nezet, THely Tol, THely Ig);

  QStringList formats() const override;
  bool hasFormat(const QString& Formatum) const override;

 protected:
  QVariant retrieveData(const QString& Formatum, QMetaType Tipus) const override;

 private:
  QPointer<TKimenetiNezet> Forras;
  std::uint64_t Valtozat;
  THely Kezdet;
  THely Veg;
};

}  // namespace ui
