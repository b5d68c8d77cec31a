// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: the logo's two red dice. At small sizes one die, straight and on whole
// pixels, so that its five eyes stay apart at 16 pixels.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Plaatjes.h"

namespace vorn::plaatjes {

namespace {

const QColor Rood(192, 0, 0);
const QColor Zwart(0, 0, 0);

// A die around the origin of the painter; the pen is kept inside the side. Small dice put
// their eyes on whole pixels, so that they stay round dots instead of grey smudges.
void TekenSteen(QPainter& p, double zijde, double rand, int ogen, bool klein) {
  const double buiten = zijde - rand;
  p.setPen(QPen(Zwart, rand, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Rood);
  p.drawRoundedRect(QRectF(-buiten / 2, -buiten / 2, buiten, buiten), zijde * 0.18, zijde * 0.18);
  p.setPen(Qt::NoPen);
  p.setBrush(Wit);
  const double d = klein ? std::round(zijde * 0.27) : zijde * 0.27;
  const double r = klein ? std::max(1.25, std::round(zijde * 0.1) - 0.25) : zijde * 0.1;
  TekenOgen(p, d, r, ogen);
}

}  // namespace

void TekenOgen(QPainter& p, double d, double r, int ogen) {
  auto oog = [&](double x, double y) { p.drawEllipse(QPointF(x * d, y * d), r, r); };
  if (ogen % 2 == 1) oog(0, 0);
  if (ogen >= 2) {
    oog(-1, -1);
    oog(1, 1);
  }
  if (ogen >= 4) {
    oog(1, -1);
    oog(-1, 1);
  }
  if (ogen == 6) {
    oog(-1, 0);
    oog(1, 0);
  }
}

QImage TekenIcoon(int pixels) {
  QImage beeld(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  beeld.fill(Qt::transparent);
  QPainter p(&beeld);
  p.setRenderHint(QPainter::Antialiasing, true);
  const double n = pixels;
  if (pixels < 48) {
    const double rand = std::max(1.0, std::round(n / 16.0));
    p.translate(n / 2, n / 2);
    TekenSteen(p, n, rand, 5, true);
    return beeld;
  }
  // The two dice of the logo, the five behind and the three before it, on a 100-unit square.
  p.scale(n / 100.0, n / 100.0);
  p.save();
  p.translate(38, 38);
  p.rotate(-14);
  TekenSteen(p, 56, 3, 5, false);
  p.restore();
  p.translate(68, 68);
  p.rotate(17);
  TekenSteen(p, 44, 3, 3, false);
  return beeld;
}

}  // namespace vorn::plaatjes
