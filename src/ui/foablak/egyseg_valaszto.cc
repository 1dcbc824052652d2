#include "ui/foablak/egyseg_valaszto.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/alkalmazas/szoveg.h"

namespace ui {

TEgysegValaszto::TEgysegValaszto(const QStringList& Utvonalak, std::uint64_t Tobb, QWidget* Szulo)
    : QDialog(Szulo), Szures(new QLineEdit(this)), Lista(new QListWidget(this)) {
  setObjectName(QStringLiteral("fmEgysegValaszto"));
  setWindowTitle(Utf8("Listázás egy egységről"));
  Szures->setObjectName(QStringLiteral("leSzures"));
  Szures->setPlaceholderText(Utf8("Szűrés névre"));
  Szures->setClearButtonEnabled(true);
  Lista->setObjectName(QStringLiteral("lbEgysegek"));
  for (int i = 0; i < Utvonalak.size(); ++i) {
    auto* Elem = new QListWidgetItem(Utvonalak[i], Lista);
    Elem->setData(Qt::UserRole, i);
  }
  auto* Gombok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Gombok->button(QDialogButtonBox::Ok)->setText(Utf8("&Listázás"));
  Gombok->button(QDialogButtonBox::Cancel)->setText(Utf8("&Mégse"));
  auto* Elrendezes = new QVBoxLayout(this);
  Elrendezes->addWidget(new QLabel(Utf8("Melyik kar vagy tanszék listája legyen?"), this));
  Elrendezes->addWidget(Szures);
  Elrendezes->addWidget(Lista);
  if (Tobb > 0) {
    Elrendezes->addWidget(new QLabel(
        Utf8("(további %1 egység nem fért a listába)").arg(QString::number(Tobb)), this));
  }
  Elrendezes->addWidget(Gombok);
  const auto Frissit = [this, Gombok] {
    Gombok->button(QDialogButtonBox::Ok)->setEnabled(Valasztott().has_value());
  };
  connect(Szures, &QLineEdit::textChanged, this, [this, Frissit](const QString& Szoveg) {
    Szukites(Szoveg);
    Frissit();
  });
  connect(Lista, &QListWidget::currentRowChanged, this, Frissit);
  connect(Lista, &QListWidget::itemActivated, this, &QDialog::accept);
  connect(Gombok, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);
  if (Lista->count() > 0) Lista->setCurrentRow(0);
  Frissit();
  resize(420, 480);
}

std::optional<int> TEgysegValaszto::Valasztott() const {
  const QListWidgetItem* Elem = Lista->currentItem();
  if (Elem == nullptr || Elem->isHidden()) return std::nullopt;
  return Elem->data(Qt::UserRole).toInt();
}

// The units whose path holds what is typed, case ignored; the first of them
// is chosen when the one chosen is hidden.
void TEgysegValaszto::Szukites(const QString& Szoveg) {
  QListWidgetItem* Elso = nullptr;
  for (int i = 0; i < Lista->count(); ++i) {
    QListWidgetItem* Elem = Lista->item(i);
    const bool Latszik = Elem->text().contains(Szoveg, Qt::CaseInsensitive);
    Elem->setHidden(!Latszik);
    if (Latszik && Elso == nullptr) Elso = Elem;
  }
  if (Lista->currentItem() == nullptr || Lista->currentItem()->isHidden()) {
    Lista->setCurrentItem(Elso);
  }
}

}  // namespace ui
