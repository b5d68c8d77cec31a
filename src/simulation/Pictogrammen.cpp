// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictogrammen.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace vorn {

namespace {

// Every picture is drawn on a 100 × 100 grid and scaled to its size.
QPixmap Leeg(int breedte, int hoogte) {
  // A pixmap without width or height is null and cannot be painted on, hence at least 1 × 1.
  QPixmap pm(std::max(1, breedte), std::max(1, hoogte));
  // A new pixmap has undefined contents; the fill also keeps the area around the drawing
  // see-through.
  pm.fill(Qt::transparent);
  return pm;
}

void Raster(QPainter& p, int breedte, int hoogte) {
  p.setRenderHint(QPainter::Antialiasing);
  // The shorter side sets the scale, so shapes keep their proportions, and the grid is centred
  // along the longer side: 200 × 100 gives z = 1 and a shift of 50 to the right. Pen widths and
  // font sizes scale along.
  const double z = std::min(breedte, hoogte) / 100.0;
  p.translate((breedte - 100 * z) / 2, (hoogte - 100 * z) / 2);
  p.scale(z, z);
}

}  // namespace

QPixmap StartPlaatje(int breedte, int hoogte) {
  QPixmap pm = Leeg(breedte, hoogte);
  QPainter p(&pm);
  Raster(p, breedte, hoogte);
  // The light centre lies up and to the left of the disc's centre (50, 50), which makes the disc
  // look round.
  QRadialGradient glans(QPointF(40, 35), 60);
  glans.setColorAt(0, QColor(140, 240, 140));
  glans.setColorAt(1, QColor(0, 130, 40));
  p.setPen(QPen(QColor(0, 70, 20), 4));
  p.setBrush(glans);
  // Radius 44 plus half the pen reaches from 4 to 96, inside the grid.
  p.drawEllipse(QPointF(50, 50), 44, 44);
  QPainterPath driehoek;
  // The corners average to (50, 50), so the triangle looks centred on the disc.
  driehoek.moveTo(38, 28);
  driehoek.lineTo(74, 50);
  driehoek.lineTo(38, 72);
  driehoek.closeSubpath();
  p.setPen(QPen(QColor(0, 70, 20), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(driehoek);
  return pm;
}

QPixmap SlakPlaatje(int zijde) {
  QPixmap pm = Leeg(zijde, zijde);
  QPainter p(&pm);
  Raster(p, zijde, zijde);
  // Body along the ground, with two feelers.
  QPainterPath lijf;
  lijf.moveTo(8, 82);
  lijf.cubicTo(8, 70, 20, 66, 30, 70);
  lijf.lineTo(82, 70);
  lijf.cubicTo(92, 70, 96, 78, 92, 84);
  lijf.lineTo(12, 86);
  lijf.closeSubpath();
  p.setPen(QPen(QColor(120, 90, 20), 3));
  p.setBrush(QColor(235, 205, 110));
  p.drawPath(lijf);
  p.setPen(QPen(QColor(120, 90, 20), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 70), QPointF(8, 48));
  p.drawLine(QPointF(22, 70), QPointF(22, 46));
  p.setBrush(QColor(60, 40, 10));
  // The dots are drawn after the feelers and cover their ends.
  p.drawEllipse(QPointF(8, 46), 4, 4);
  p.drawEllipse(QPointF(22, 44), 4, 4);
  // The shell with its spiral.
  p.setPen(QPen(QColor(110, 50, 10), 4));
  p.setBrush(QColor(200, 110, 40));
  // Drawn after the body, the shell hides the part of its back that it overlaps.
  p.drawEllipse(QPointF(58, 50), 30, 28);
  QPainterPath spiraal;
  // Sixty steps of 0.3 radians make nearly three turns, while the radius grows from 2 to 24.8 and
  // stays within the shell. The factor 0.93 flattens the spiral as the shell is flattened, 28 to
  // 30.
  for (int i = 0; i <= 60; ++i) {
    const double hoek = i * 0.3;
    const double r = 2 + i * 0.38;
    const QPointF pt(58 + r * std::cos(hoek), 50 + r * std::sin(hoek) * 0.93);
    if (i == 0)
      spiraal.moveTo(pt);
    else
      spiraal.lineTo(pt);
  }
  // With a brush set, drawPath would fill the open spiral as well as stroke it.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(110, 50, 10), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(spiraal);
  return pm;
}

QPixmap HaasPlaatje(int zijde) {
  QPixmap pm = Leeg(zijde, zijde);
  QPainter p(&pm);
  Raster(p, zijde, zijde);
  p.setPen(QPen(QColor(200, 40, 20), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6, 32), QPointF(34, 32));
  p.drawLine(QPointF(2, 50), QPointF(30, 50));
  p.drawLine(QPointF(6, 68), QPointF(34, 68));
  QPainterPath pijl;
  pijl.moveTo(40, 18);
  pijl.lineTo(96, 50);
  pijl.lineTo(40, 82);
  // This point lies inside the line between the two rear corners and notches the arrow's tail.
  pijl.lineTo(52, 50);
  pijl.closeSubpath();
  QLinearGradient kleur(QPointF(40, 18), QPointF(96, 82));
  kleur.setColorAt(0, QColor(255, 200, 40));
  kleur.setColorAt(1, QColor(230, 60, 20));
  p.setPen(QPen(QColor(150, 30, 10), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kleur);
  p.drawPath(pijl);
  return pm;
}

QPixmap FinishPlaatje(int zijde) {
  QPixmap pm = Leeg(zijde, zijde);
  QPainter p(&pm);
  Raster(p, zijde, zijde);
  p.setPen(QPen(QColor(80, 50, 20), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14, 8), QPointF(14, 96));
  // A waving flag of four by three squares.
  const double links = 17, boven = 10, b = 18, h = 14;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      QPolygonF vak;
      // One full wave over the flag's width: 0 at x = 17, +5 at 35, 0 at 53, -5 at 71 and 0 again
      // at 89. The 17 and 72 repeat links and 4 * b and must change with them, here and in the
      // outline below.
      auto golf = [](double x) { return 5 * std::sin((x - 17) / 72 * 6.283); };
      const double x0 = links + c * b, x1 = x0 + b;
      // Neighbouring squares compute their shared corners from the same x, so the waving rows and
      // columns join without gaps.
      vak << QPointF(x0, boven + r * h + golf(x0)) << QPointF(x1, boven + r * h + golf(x1))
          << QPointF(x1, boven + (r + 1) * h + golf(x1)) << QPointF(x0, boven + (r + 1) * h + golf(x0));
      p.setPen(Qt::NoPen);
      p.setBrush((r + c) % 2 ? Qt::white : Qt::black);
      p.drawPolygon(vak);
    }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 2));
  QPainterPath rand;
  rand.moveTo(links, boven);
  // Along the top from left to right, then back along the bottom, so that the outline does not
  // cross itself. Steps of 2 follow the curve more closely than the squares' straight edges do.
  for (double x = links; x <= links + 4 * b; x += 2) rand.lineTo(x, boven + 5 * std::sin((x - 17) / 72 * 6.283));
  for (double x = links + 4 * b; x >= links; x -= 2)
    rand.lineTo(x, boven + 3 * h + 5 * std::sin((x - 17) / 72 * 6.283));
  rand.closeSubpath();
  p.drawPath(rand);
  return pm;
}

QPixmap TheoriePlaatje(int zijde) {
  QPixmap pm = Leeg(zijde, zijde);
  QPainter p(&pm);
  Raster(p, zijde, zijde);
  // The board in its wooden frame.
  p.setPen(QPen(QColor(120, 70, 20), 6));
  p.setBrush(QColor(30, 90, 50));
  p.drawRoundedRect(QRectF(6, 10, 88, 68), 4, 4);
  p.setPen(QPen(QColor(120, 70, 20), 5, Qt::SolidLine, Qt::RoundCap));
  // The legs start within the lower edge of the frame's thick pen, so no gap shows.
  p.drawLine(QPointF(28, 80), QPointF(20, 96));
  p.drawLine(QPointF(72, 80), QPointF(80, 96));
  // A die on the board.
  p.setPen(QPen(QColor(240, 240, 240), 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(14, 24, 30, 30), 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 240, 240));
  // Three pips on the diagonal, the middle one at the die's centre (29, 39).
  for (const QPointF& oog : {QPointF(21, 31), QPointF(29, 39), QPointF(37, 47)}) p.drawEllipse(oog, 3, 3);
  // One sixth in chalk.
  QFont f(QStringLiteral("Arial"));
  // A pixel size is in grid units here and scales with the picture; a point size would also depend
  // on the screen's resolution.
  f.setPixelSize(24);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(250, 250, 210));
  p.drawText(QRectF(52, 14, 36, 28), Qt::AlignCenter, QStringLiteral("1"));
  p.drawText(QRectF(52, 44, 36, 28), Qt::AlignCenter, QStringLiteral("6"));
  p.setPen(QPen(QColor(250, 250, 210), 3, Qt::SolidLine, Qt::RoundCap));
  // The bar runs between the two text boxes, which end at 42 and start at 44, and shares their
  // centre, x = 70.
  p.drawLine(QPointF(58, 43), QPointF(82, 43));
  return pm;
}

}  // namespace vorn
