// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QProxyStyle>
#include <vector>

namespace vorn {

// The program's look on top of the platform's style, for a classroom projector: spin-box arrows
// that grow with their field like the rest of the window, a keyboard focus ring that can be
// seen from the back of the room, and large captions that paint quickly.
class VornStijl : public QProxyStyle {
  Q_OBJECT

 public:
  // `schaal` is the windows' content scale; the focus ring is 2 × schaal pixels wide.
  explicit VornStijl(double schaal);

  // The width of a spin box's arrow buttons for a field of this height.
  static int PijlBreedte(int veldHoogte);
  int RingDikte() const { return ring_; }

  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* optie, SubControl sc,
                       const QWidget* widget) const override;
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* optie, QPainter* p,
                          const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement pe, const QStyleOption* optie, QPainter* p, const QWidget* widget) const override;
  void drawControl(ControlElement ce, const QStyleOption* optie, QPainter* p, const QWidget* widget) const override;
  // Captions in letters taller than Qt keeps images of are drawn once and copied since; the bytes
  // kept so, within their budget.
  static qsizetype BewaardeOpschriftenBytes();
  void drawItemText(QPainter* p, const QRect& vak, int vlaggen, const QPalette& kleuren, bool aan, const QString& tekst,
                    QPalette::ColorRole rol = QPalette::NoRole) const override;

 private:
  void TekenRing(QPainter* p, const QRect& vak) const;
  // A large tool button on a plain background, as a picture drawn once per look and size and
  // copied since; false when it is drawn as usual.
  bool KnopUitVoorraad(const QStyleOptionComplex* optie, QPainter* p, const QWidget* widget) const;
  // A palette that paints the same push-button panel as `kleuren`: the first one kept that differs
  // from it in text colours only. The platform style keeps a panel's picture by its palette, and
  // buttons that differ only in their text colour then share it.
  QPalette PaneelPalet(const QPalette& kleuren) const;

  int ring_;
  mutable std::vector<QPalette> paneelPaletten_;
};

// One arrow button, raised or pressed, as the spin boxes and the program's own up/down buttons
// draw them: a filled arrow that grows with its button.
void TekenPijlKnop(QPainter* p, const QRect& vak, bool omhoog, bool ingedrukt, bool aan, const QPalette& kleuren);

// The colour of the focus ring.
QColor FocusKleur();

}  // namespace vorn
