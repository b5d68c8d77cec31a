// SPDX-License-Identifier: GPL-3.0-or-later
// The glyph of the help button: a blue disc with a white "i".
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "Plaatjes.h"

namespace vorn::plaatjes {

QImage TekenInfo() {
  QImage beeld(64, 64, QImage::Format_ARGB32_Premultiplied);
  // See-through around the disc: a button face is shaded, so no one colour would match it.
  beeld.fill(Qt::transparent);
  QPainter p(&beeld);
  p.setRenderHint(QPainter::Antialiasing, true);

  const QPointF m(32, 32);
  QLinearGradient blauw(14, 6, 50, 60);
  blauw.setColorAt(0, QColor(84, 154, 238));
  blauw.setColorAt(1, QColor(12, 62, 168));
  p.setPen(QPen(QColor(8, 40, 112), 1.6));
  p.setBrush(blauw);
  p.drawEllipse(m, 29.5, 29.5);

  QLinearGradient glans(32, 5, 32, 34);
  glans.setColorAt(0, QColor(255, 255, 255, 110));
  glans.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glans);
  p.drawEllipse(QPointF(32, 20), 21, 14);

  p.setBrush(Wit);
  p.drawEllipse(QPointF(32.5, 16.5), 4.8, 4.8);
  QPainterPath letter;
  letter.moveTo(24.5, 26);
  letter.lineTo(36.5, 26);
  letter.lineTo(36.5, 45);
  letter.lineTo(41, 45);
  letter.lineTo(41, 50);
  letter.lineTo(24, 50);
  letter.lineTo(24, 45);
  letter.lineTo(28.5, 45);
  letter.lineTo(28.5, 31);
  letter.lineTo(24.5, 31);
  letter.closeSubpath();
  p.drawPath(letter);
  return beeld;
}

}  // namespace vorn::plaatjes
