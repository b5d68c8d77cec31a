// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>

namespace vorn {

// A label whose letters are filled with its text colour and edged with `rand`: a large light
// letter (the yellow "1" of the main menu) keeps its colour, under the black text that stands on
// it, and its shape stands out on the grey button face by its edge.
class OmlijndLabel : public QLabel {
  Q_OBJECT

 public:
  OmlijndLabel(const QString& tekst, const QColor& rand, QWidget* ouder);
  QColor Rand() const { return rand_; }
  // The width of the edge: a thirtieth of the letters' height, at least two pixels.
  int RandDikte() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor rand_;
};

}  // namespace vorn
