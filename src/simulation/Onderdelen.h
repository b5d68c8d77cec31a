// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <vector>

class QButtonGroup;
class QRadioButton;
class QToolButton;

namespace vorn {

class Bitmap;

// A paint box: shows the copy of a work bitmap it was last given.
class VerfVak : public QWidget {
 public:
  explicit VerfVak(QWidget* ouder);
  // Copies the bitmap onto the box at (0, 0).
  void Toon(const Bitmap& bron);
  const QImage& Beeld() const { return beeld_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage beeld_;
};

// A small up-down button: two arrow buttons, one above the other.
class OpNeerKnop : public QWidget {
 public:
  explicit OpNeerKnop(QWidget* ouder);
  QToolButton* Op = nullptr;
  QToolButton* Neer = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

// A radio group: a group box with one radio button per item and the chosen item's index.
class KeuzeGroep : public QGroupBox {
 public:
  KeuzeGroep(const QString& titel, const QStringList& items, QWidget* ouder);
  int ItemIndex() const;
  void ZetItemIndex(int index);
  QString Item(int index) const;
  const std::vector<QRadioButton*>& Knoppen() const { return knoppen_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QButtonGroup* groep_;
  std::vector<QRadioButton*> knoppen_;
};

}  // namespace vorn
