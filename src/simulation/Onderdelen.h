// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QButtonGroup;
class QRadioButton;
class QToolButton;

namespace vorn {

class Bitmap;

// What a paint box repaints for a changed region. Each piece costs about as much to repaint as
// StukPixels pixels more: pieces side by side are joined across small gaps, and a region of many
// pieces is repainted as the rectangle around it when that costs less.
inline constexpr qint64 StukPixels = 8192;
QRegion VerfGebied(const QRegion& gewijzigd);

// The status hint of the text side and the picture side: the teacher's menu is a right click away.
QString ZijdeHint();

// A paint box: shows the work bitmap it was last given, at (0, 0).
class VerfVak : public QWidget {
  Q_OBJECT

 public:
  explicit VerfVak(QWidget* ouder);
  // Puts the bitmap on the screen. The work bitmaps live as long as the window, so the box keeps
  // a reference instead of a copy, and repaints at most once a frame: the accelerated finish
  // hands over a new chart every tenth run, far more often than a screen can show. Only the part
  // drawn on since is repainted; an exposed box repaints all of it.
  void Toon(const Bitmap& bron);
  const QImage& Beeld() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void Ververs();

  const Bitmap* bron_ = nullptr;
  QSize grootte_;
  QRegion teTonen_;
  QElapsedTimer laatst_;
  bool gepland_ = false;
};

// A small up-down button: two arrow buttons, one above the other.
class OpNeerKnop : public QWidget {
  Q_OBJECT

 public:
  explicit OpNeerKnop(QWidget* ouder);
  QToolButton* Op = nullptr;
  QToolButton* Neer = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

// A radio group: a group box with one radio button per item and the chosen item's index.
class KeuzeGroep : public QGroupBox {
  Q_OBJECT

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
