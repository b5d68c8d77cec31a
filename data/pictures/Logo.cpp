// SPDX-License-Identifier: GPL-3.0-or-later
// The logo of the main menu: two dice, a Galton board and the bell curve over a bar chart.
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "Plaatjes.h"

namespace vorn::plaatjes {

namespace {

// The information screen merges the logo with the button face (source AND silver), so
// every colour keeps its channels in the bits that survive: 0x00, 0x40, 0x80 or 0xC0.
// White turns into the button face there, which is why the logo's ground is white.
const QColor Blauw(0, 64, 192);
const QColor Rood(192, 0, 0);
const QColor Zwart(0, 0, 0);

constexpr int Bodem = 156;
constexpr int Staaf = 20, Tussen = 3, Links = 17;
constexpr double Schaal = 100.0 / 70.0;

void TekenSteen(QPainter& p, QPointF midden, double zijde, double draai, int ogen) {
  p.save();
  p.translate(midden);
  p.rotate(draai);
  p.setPen(QPen(Zwart, 2));
  p.setBrush(Rood);
  p.drawRoundedRect(QRectF(-zijde / 2, -zijde / 2, zijde, zijde), zijde * 0.16, zijde * 0.16);
  p.setPen(Qt::NoPen);
  p.setBrush(Wit);
  TekenOgen(p, zijde * 0.26, zijde * 0.095, ogen);
  p.restore();
}

double Dichtheid(double k) {
  const double sigma = std::sqrt(2.0);
  const double z = (k - 4.0) / sigma;
  return 256.0 * std::exp(-0.5 * z * z) / (sigma * std::sqrt(2.0 * std::numbers::pi));
}

}  // namespace

QImage TekenLogo() {
  QImage beeld(238, 175, QImage::Format_RGB32);
  // On the button face, not on a white card: the maker's line goes over the logo's lower edge.
  beeld.fill(Zilver);
  QPainter p(&beeld);
  p.setRenderHint(QPainter::Antialiasing, true);

  // The bars of eight fair coin throws, 256 times: 1, 8, 28, 56, 70, 56, 28, 8, 1.
  const int aantallen[9] = {1, 8, 28, 56, 70, 56, 28, 8, 1};
  p.setPen(QPen(Zwart, 1));
  p.setBrush(Blauw);
  for (int k = 0; k < 9; ++k) {
    const double h = aantallen[k] * Schaal;
    p.drawRect(QRectF(Links + k * (Staaf + Tussen) + 0.5, Bodem - h + 0.5, Staaf, h));
  }
  p.setPen(QPen(Zwart, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, Bodem + 1.5), QPointF(228, Bodem + 1.5));

  auto opKlok = [](double k) {
    return QPointF(Links + Staaf / 2.0 + k * (Staaf + Tussen), Bodem - Dichtheid(k) * Schaal);
  };
  QPainterPath klok(opKlok(-0.7));
  for (double k = -0.65; k <= 8.71; k += 0.05) klok.lineTo(opKlok(k));
  p.setPen(QPen(Rood, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(klok);

  // A small Galton board: a ball finds its way down through the pins.
  const QPointF top(190, 14);
  constexpr double dx = 8, dy = 9;
  p.setPen(Qt::NoPen);
  p.setBrush(Zwart);
  for (int rij = 0; rij < 6; ++rij)
    for (int j = 0; j <= rij; ++j) p.drawEllipse(top + QPointF((2 * j - rij) * dx, rij * dy), 1.8, 1.8);
  // The ball's way: it bounces off the top of one pin onto a pin of the next row.
  const int keuze[6] = {1, -1, 1, 1, -1, 1};
  QPointF plek = top - QPointF(0, 4.5);
  QPainterPath weg(plek - QPointF(0, 8));
  weg.lineTo(plek);
  for (int rij = 0; rij < 6; ++rij) {
    const QPointF volgende = plek + QPointF(keuze[rij] * dx, dy);
    weg.quadTo(QPointF(plek.x() + keuze[rij] * dx * 0.9, plek.y() - 2), volgende);
    plek = volgende;
  }
  p.setPen(QPen(Rood, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(weg);
  p.setPen(QPen(Zwart, 1));
  p.setBrush(Rood);
  p.drawEllipse(plek, 3.6, 3.6);

  TekenSteen(p, QPointF(36, 38), 40, -14, 5);
  TekenSteen(p, QPointF(80, 58), 32, 17, 3);
  return beeld;
}

}  // namespace vorn::plaatjes
