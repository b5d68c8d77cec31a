// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace vorn {

// One of the two choosers of the explanation screen: a raised panel with blue captions and a
// column of buttons, each carrying its Tag. It is laid out from its design geometry whenever
// it is shown, so that it fits the screen however the screen was scaled before.
class KeuzePaneel {
 public:
  // Fills `paneel` (a panel the screen owns) whose design place is `ontwerp`; it stays hidden.
  KeuzePaneel(QFrame* paneel, const QRect& ontwerp);

  // A blue, centred, word-wrapped caption at the top or the bottom of the panel.
  QLabel* Label(const char* naam, const QString& tekst, Qt::Alignment rand);
  QPushButton* Knop(const char* naam, const QString& tekst, const QRect& ontwerp, int tag);
  // The panel and its contents at `schaal` times their design geometry; the captions are as
  // high as their text needs.
  void Plaats(double schaal);

  QFrame* Paneel() const { return paneel_; }

 private:
  QFrame* paneel_;
  QRect ontwerp_;
  std::vector<std::pair<QLabel*, Qt::Alignment>> labels_;
  std::vector<std::pair<QPushButton*, QRect>> knoppen_;
};

// The Tag of a chooser's button.
int KnopTag(const QPushButton* knop);

}  // namespace vorn
