// Editing a field in place. A text field takes only what its record can
// hold: as one types, a character past the field's capacity or one that
// Windows-1250 cannot hold (or a control character) is refused with a note,
// and the room left is drawn at the editor's right end and told to the
// status bar. The salary takes a signed 32-bit integer, grouped or not.
#pragma once

#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QValidator>

namespace ui {

// The text a field's editor accepts: at most Kapacitas characters, each with
// a Windows-1250 byte and no control character, but for those the field
// held already (a hand-made file's byte stays while the rest is edited).
class TMezoEllenor : public QValidator {
  Q_OBJECT

 public:
  TMezoEllenor(int Kapacitas, const QString& Eredeti, QObject* Szulo);
  State validate(QString& Szoveg, int& Kurzor) const override;

 signals:
  void Elutasitva(const QString& Ok) const;

 private:
  int Hatar;
  QString Megengedett;  // the control and unencodable characters the field held
};

class TFizetesEllenor : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;
  State validate(QString& Szoveg, int& Kurzor) const override;

 signals:
  void Elutasitva(const QString& Ok) const;
};

class TSzovegSzerkeszto : public QLineEdit {
  Q_OBJECT

 public:
  TSzovegSzerkeszto(int Kapacitas, const QString& Eredeti, QWidget* Szulo);

  int Kapacitas() const { return Hatar; }
  int Maradek() const { return Hatar - static_cast<int>(text().size()); }
  // "Még 12 karakter fér el (legfeljebb 28)."
  QString HelySzoveg() const;

 signals:
  void Megjegyzes(const QString& Szoveg);

 protected:
  void paintEvent(QPaintEvent* Esemeny) override;

 private:
  void HelyFrissitese();

  int Hatar;
};

class TMezoDelegalt : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* Szulo, const QStyleOptionViewItem& Beallitas,
                        const QModelIndex& Index) const override;
  void setEditorData(QWidget* Szerkeszto, const QModelIndex& Index) const override;
  void setModelData(QWidget* Szerkeszto, QAbstractItemModel* Modell,
                    const QModelIndex& Index) const override;

 signals:
  // The room left, or why a character was refused: notes of the editor,
  // that go with it.
  void Megjegyzes(const QString& Szoveg) const;
  // Why what was typed was not written, when the editor closes.
  void Elutasitas(const QString& Szoveg) const;
};

}  // namespace ui
