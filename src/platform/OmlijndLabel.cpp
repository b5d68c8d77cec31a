// SPDX-License-Identifier: GPL-3.0-or-later
#include "OmlijndLabel.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace vorn {

OmlijndLabel::OmlijndLabel(const QString& tekst, const QColor& rand, QWidget* ouder)
    : QLabel(tekst, ouder), rand_(rand) {}

int OmlijndLabel::RandDikte() const { return std::max(2, fontMetrics().height() / 30); }

void OmlijndLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Placed as the plain label places it: left, in the middle of its height.
  const QRect vak = contentsRect();
  const QFontMetrics maat = fontMetrics();
  QPainterPath letters;
  letters.addText(QPointF(vak.left(), vak.top() + (vak.height() - maat.height()) / 2.0 + maat.ascent()), font(),
                  text());
  // The edge lies half outside the letters, so the fill keeps its full shape.
  p.setPen(QPen(rand_, 2 * RandDikte(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(letters);
  p.setPen(Qt::NoPen);
  p.setBrush(palette().color(foregroundRole()));
  p.drawPath(letters);
}

}  // namespace vorn
