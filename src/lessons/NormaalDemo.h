// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <functional>

#include "Canvas.h"
#include "KeuzePaneel.h"
#include "NormaalStappen.h"

class QFrame;
class QLabel;
class QObject;
class QPushButton;

namespace vorn {

struct Toestand;

// The theory of experiment 11: a chooser of three binomial probabilities, then a step-by-step
// demonstration of their normal approximation with the continuity correction, drawn on the two
// work bitmaps. The explanation screen owns it, shows its panel and passes on the presses.
class NormaalDemo {
 public:
  // Fills the screen's NormaalKeuzePanel with the captions and the three buttons; it stays hidden.
  NormaalDemo(Toestand& s, QFrame* paneel);

  // The chooser for n trials and the success probability KopVornWaarde: the binomial chart with
  // its curve and the three captions. Without spread no demonstration is offered: the panel
  // stays hidden and a line on the picture side says why. Returns whether the panel is shown.
  bool NormaalUitleg(int n, QChar scheiding);
  // A click on any of the three buttons calls `klik` with it, while `ontvanger` lives.
  void BijKlik(QObject* ontvanger, const std::function<void(const QPushButton*)>& klik);
  // The first picture of the demonstration for the button with this Tag (0, −1, 1), whose
  // kind (Soort) is Tag + 2. Returns the first step number.
  int NormaalButtonClick(int tag);
  // Carries out step `nr`; false when the tables have no such step.
  bool NormaalStap(int nr);

  const NormaalGetallen& Getallen() const { return g_; }
  double Accu() const { return accu_; }
  const ZoomVenster& Zoom() const { return zoom_; }
  const TRect& Grafiekvak() const { return grafiek_; }
  // The probability demonstrated: 1 is P(X ≤ k), 2 P(X = k), 3 P(X ≥ k); 0 before a choice.
  int Soort() const { return soort_; }

 private:
  QFrame* NormaalKeuzePanel = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* NormaalButton1 = nullptr;
  QPushButton* NormaalButton2 = nullptr;
  QPushButton* NormaalButton3 = nullptr;

  void Voer(const Actie& a);
  int XVan(Plek plek) const;
  void TekenZoom();

  Toestand& s_;
  KeuzePaneel paneel_;
  NormaalGetallen g_;
  QChar scheiding_ = QLatin1Char(',');
  int soort_ = 0;
  double accu_ = 0;
  ZoomVenster zoom_;
  TRect grafiek_;
  int tekstY_ = 0;
};

}  // namespace vorn
