// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite sheet "vorn": coins, dice, portraits and apples at the cells the program copies from.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <vector>

#include "Plaatjes.h"

namespace vorn::plaatjes {

namespace {

const QColor Inkt(28, 28, 36);

QPointF OpCirkel(QPointF m, double r, double graden) {
  const double a = graden * std::numbers::pi / 180.0;
  return m + QPointF(std::cos(a), std::sin(a)) * r;
}

// Coins are copied as they are, so they may have soft edges; they stay inside the
// cell with a ring of background around them, which keeps the background connected.
void TekenMuntVlak(QPainter& p) {
  const QPointF m(50, 50);
  QLinearGradient rand(8, 8, 92, 92);
  rand.setColorAt(0, QColor(247, 212, 104));
  rand.setColorAt(1, QColor(150, 104, 22));
  p.setPen(QPen(QColor(112, 78, 14), 1.2));
  p.setBrush(rand);
  p.drawEllipse(m, 45.4, 45.4);

  QLinearGradient vlak(22, 18, 80, 84);
  vlak.setColorAt(0, QColor(252, 226, 128));
  vlak.setColorAt(1, QColor(212, 160, 46));
  p.setPen(QPen(QColor(146, 102, 22), 1.0));
  p.setBrush(vlak);
  p.drawEllipse(m, 38.5, 38.5);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(168, 118, 26));
  for (int i = 0; i < 40; ++i) p.drawEllipse(OpCirkel(m, 42.0, i * 9.0), 1.25, 1.25);
}

void ZetRelief(QPainter& p) {
  QLinearGradient relief(30, 20, 70, 80);
  relief.setColorAt(0, QColor(236, 188, 70));
  relief.setColorAt(1, QColor(184, 132, 30));
  p.setBrush(relief);
  p.setPen(QPen(QColor(132, 90, 16), 1.1));
}

void TekenKop(QPainter& p) {
  TekenMuntVlak(p);
  QPainterPath hoofd;
  hoofd.moveTo(45, 80);
  hoofd.cubicTo(45.5, 74, 44.5, 70, 41.5, 67.5);
  hoofd.cubicTo(38, 66.5, 36, 64.5, 35.5, 61.5);
  hoofd.cubicTo(33.5, 60.5, 32.5, 58.5, 33.5, 56.5);
  hoofd.lineTo(31.5, 54.5);
  hoofd.lineTo(33.5, 52.8);
  hoofd.lineTo(31.8, 50.8);
  hoofd.cubicTo(31, 49.3, 29, 48.5, 28.3, 46.8);
  hoofd.cubicTo(27.8, 45.2, 31, 41.5, 33, 38.5);
  hoofd.cubicTo(33.2, 34.5, 33.2, 31.5, 35.2, 28.2);
  hoofd.cubicTo(39.5, 20, 52.5, 16.8, 60.5, 21.8);
  hoofd.cubicTo(69.5, 27, 72.5, 38, 69.5, 48);
  hoofd.cubicTo(67.5, 55, 62.5, 60, 61.5, 66);
  hoofd.cubicTo(61.3, 71, 62.3, 76, 64.5, 80);
  hoofd.cubicTo(58, 82, 51, 82, 45, 80);
  ZetRelief(p);
  p.drawPath(hoofd);

  // Hair over the crown and the back of the head, a shade deeper than the face.
  QPainterPath haar;
  haar.moveTo(35.8, 28.6);
  haar.cubicTo(40, 20.5, 52.5, 17.6, 60.2, 22.4);
  haar.cubicTo(69, 27.5, 71.8, 38, 68.9, 47.8);
  haar.cubicTo(67.4, 53.5, 64, 57.5, 62.4, 61.5);
  haar.cubicTo(60, 57, 59.5, 52, 58.6, 46);
  haar.cubicTo(57.8, 38.5, 54, 32.5, 47.5, 30.5);
  haar.cubicTo(43, 29, 39, 30.5, 35.8, 28.6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 146, 36));
  p.drawPath(haar);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(150, 104, 22), 1.2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 4; ++i) {
    const double d = i * 3.6;
    QPainterPath lok;
    lok.moveTo(41 + d * 1.2, 26.5 - d * 0.35);
    lok.cubicTo(50 + d, 28 - d * 0.2, 57 + d * 0.6, 35, 59 + d * 0.55, 47 + d * 0.5);
    p.drawPath(lok);
  }
  QPainterPath oor;
  oor.moveTo(52.5, 42.5);
  oor.cubicTo(57.5, 40.5, 59, 49.5, 53.5, 50.5);
  p.drawPath(oor);
  p.setPen(QPen(QColor(120, 82, 14), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(36.5, 40.8), QPointF(40.5, 40.4));
  p.drawLine(QPointF(35.5, 55.2), QPointF(38.0, 55.0));
}

void TekenBlad(QPainter& p, QPointF m, double richting, double lengte) {
  p.save();
  p.translate(m);
  p.rotate(richting);
  p.drawEllipse(QPointF(0, 0), lengte, lengte * 0.42);
  p.restore();
}

void TekenMunt(QPainter& p) {
  TekenMuntVlak(p);
  QPainterPath een;
  een.moveTo(40.5, 34.5);
  een.lineTo(53.5, 24);
  een.lineTo(59.5, 24);
  een.lineTo(59.5, 65.5);
  een.lineTo(65.5, 65.5);
  een.lineTo(65.5, 71.5);
  een.lineTo(42.5, 71.5);
  een.lineTo(42.5, 65.5);
  een.lineTo(49.5, 65.5);
  een.lineTo(49.5, 36);
  een.lineTo(43.5, 40.5);
  een.closeSubpath();
  ZetRelief(p);
  p.drawPath(een);

  // Two laurel twigs around the value.
  const QPointF m(50, 50);
  for (int kant : {-1, 1}) {
    p.setBrush(Qt::NoBrush);
    QPainterPath tak;
    tak.moveTo(OpCirkel(m, 31, 90 + kant * 14));
    for (double g = 14; g <= 112; g += 7) tak.lineTo(OpCirkel(m, 31, 90 + kant * g));
    p.drawPath(tak);
    ZetRelief(p);
    for (double g = 22; g <= 112; g += 15) {
      const double raak = 90 + kant * g + kant * 90;
      TekenBlad(p, OpCirkel(m, 33.6, 90 + kant * g), raak + kant * 35, 3.6);
      TekenBlad(p, OpCirkel(m, 28.4, 90 + kant * (g + 6)), raak - kant * 35, 3.6);
    }
  }
}

// A die: a dark rim around a pure white body. The body must stay one white area that a
// flood fill from its upper middle recolours entirely, so the pips keep clear of the rim;
// the program recolours the soft edges along with the body.
void TekenSteen(QPainter& p, int ogen) {
  p.setPen(Qt::NoPen);
  p.setBrush(Inkt);
  p.drawRoundedRect(QRectF(2, 2, 96, 96), 14, 14);
  p.setBrush(Wit);
  p.drawRoundedRect(QRectF(6, 6, 88, 88), 10, 10);

  // Pips at a quarter and three quarters of the body, and not too big: the experiments
  // seed their fills anywhere between (40 %, 20 %) and (85 %, 47 %) of the die.
  constexpr int a = 29, b = 50, c = 71;
  std::vector<QPoint> plekken;
  switch (ogen) {
    case 1:
      plekken = {{b, b}};
      break;
    case 2:
      plekken = {{c, a}, {a, c}};
      break;
    case 3:
      plekken = {{c, a}, {b, b}, {a, c}};
      break;
    case 4:
      plekken = {{a, a}, {c, a}, {a, c}, {c, c}};
      break;
    case 5:
      plekken = {{a, a}, {c, a}, {b, b}, {a, c}, {c, c}};
      break;
    default:
      plekken = {{a, a}, {c, a}, {a, b}, {c, b}, {a, c}, {c, c}};
      break;
  }
  const double r = ogen == 1 ? 12.5 : 7.5;
  for (const QPoint& m : plekken) {
    const QPointF midden(m);
    p.setBrush(Inkt);
    p.drawEllipse(midden, r, r);
    // A little shine keeps the pips from looking like holes.
    p.setBrush(QColor(96, 96, 116));
    p.drawEllipse(midden - QPointF(r * 0.35, r * 0.35), r * 0.28, r * 0.28);
  }
}

// Portraits: the face is the white area the program recolours, so features inside it are
// never white and leave it no narrow necks that could cut it apart when it is drawn small;
// eye glints and collars are off-white.
constexpr int Lijst = 5;
constexpr int Binnen = 55;

void VulVorm(QPainter& p, const QPainterPath& vorm, QColor vul, QColor rand) {
  p.setBrush(vul);
  p.setPen(rand.isValid() ? QPen(rand, 1) : QPen(Qt::NoPen));
  p.drawPath(vorm);
}

QPainterPath Ellips(QPointF m, double rx, double ry) {
  QPainterPath v;
  v.addEllipse(m, rx, ry);
  return v;
}

void TekenLeraar(QPainter& p) {
  p.fillRect(QRect(0, 0, Binnen, Binnen), QColor(44, 92, 70));
  // Chalk on the board behind the teacher.
  p.setPen(QPen(QColor(214, 226, 214), 1));
  p.drawLine(3, 8, 9, 8);
  p.drawLine(6, 5, 6, 11);
  p.drawLine(45, 12, 51, 4);
  p.drawRect(44, 4, 2, 2);
  p.drawRect(50, 10, 2, 2);

  QPainterPath jas;
  jas.moveTo(-1, 56);
  jas.lineTo(-1, 50);
  jas.cubicTo(2, 45, 8, 43, 15, 42);
  jas.lineTo(40, 42);
  jas.cubicTo(47, 43, 53, 45, 56, 50);
  jas.lineTo(56, 56);
  jas.closeSubpath();
  VulVorm(p, jas, QColor(126, 84, 52), QColor(84, 54, 32));

  QPainterPath gezicht = Ellips(QPointF(27.5, 25.5), 15, 16.5);
  gezicht = gezicht.united(Ellips(QPointF(12.6, 26.5), 2.8, 4.5));
  gezicht = gezicht.united(Ellips(QPointF(42.4, 26.5), 2.8, 4.5));
  QPainterPath hals;
  hals.addRect(22, 36, 11, 8);
  gezicht = gezicht.united(hals);
  VulVorm(p, gezicht, Wit, QColor(84, 52, 36));

  QPolygonF hemd({QPointF(20, 42), QPointF(35, 42), QPointF(27.5, 53)});
  p.setBrush(Gebroken);
  p.setPen(QPen(QColor(150, 150, 140), 1));
  p.drawPolygon(hemd);
  QPolygonF das({QPointF(26, 43), QPointF(29, 43), QPointF(30, 51), QPointF(27.5, 55), QPointF(25, 51)});
  p.setBrush(QColor(182, 32, 42));
  p.setPen(Qt::NoPen);
  p.drawPolygon(das);

  QPainterPath haar;
  haar.moveTo(12.5, 22);
  haar.cubicTo(10.5, 11, 19, 5, 27.5, 5);
  haar.cubicTo(36, 5, 44.5, 11, 42.5, 22);
  haar.cubicTo(40.5, 19, 39, 16.5, 36, 15);
  haar.cubicTo(32, 13.5, 30, 14, 27, 12.5);
  haar.cubicTo(24, 15, 19, 15, 16.5, 18);
  haar.cubicTo(15, 19, 13.8, 20.5, 12.5, 22);
  VulVorm(p, haar, QColor(104, 80, 62), QColor());

  for (double x : {21.5, 33.5}) {
    p.setBrush(QColor(212, 230, 240));
    p.setPen(QPen(QColor(32, 32, 40), 1));
    p.drawEllipse(QPointF(x, 21.5), 3.6, 3.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Inkt);
    p.drawEllipse(QPointF(x, 22), 1.1, 1.1);
  }
  p.setPen(QPen(QColor(32, 32, 40), 1));
  p.drawLine(QPointF(25, 21), QPointF(30, 21));

  // An open smile: its teeth show on dark faces as well as on light ones.
  QPainterPath mond(QPointF(21.5, 33.5));
  mond.lineTo(33.5, 33.5);
  mond.cubicTo(32, 37.5, 23, 37.5, 21.5, 33.5);
  VulVorm(p, mond, Gebroken, QColor(120, 36, 36));
}

void TekenBaby(QPainter& p) {
  p.fillRect(QRect(0, 0, Binnen, Binnen), QColor(247, 212, 222));
  // A few soft stars on the wallpaper.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(252, 236, 150));
  for (QPointF s : {QPointF(6, 7), QPointF(48, 9), QPointF(5, 34), QPointF(50, 33)}) {
    p.drawPolygon(QPolygonF({s + QPointF(0, -3), s + QPointF(1, -1), s + QPointF(3, 0), s + QPointF(1, 1),
                             s + QPointF(0, 3), s + QPointF(-1, 1), s + QPointF(-3, 0), s + QPointF(-1, -1)}));
  }

  QPainterPath pakje;
  pakje.moveTo(2, 56);
  pakje.cubicTo(3, 48, 11, 43, 20, 43);
  pakje.lineTo(35, 43);
  pakje.cubicTo(44, 43, 52, 48, 53, 56);
  pakje.closeSubpath();
  VulVorm(p, pakje, QColor(124, 174, 230), QColor(70, 116, 180));

  QPainterPath gezicht = Ellips(QPointF(27.5, 27.5), 17, 16);
  gezicht = gezicht.united(Ellips(QPointF(10.8, 28), 2.6, 3.6));
  gezicht = gezicht.united(Ellips(QPointF(44.2, 28), 2.6, 3.6));
  VulVorm(p, gezicht, Wit, QColor(120, 72, 62));

  for (double x : {23.2, 31.8}) VulVorm(p, Ellips(QPointF(x, 44.6), 4.6, 2.4), Gebroken, QColor(150, 150, 140));

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(150, 96, 44), 1.6));
  QPainterPath krul;
  krul.moveTo(26.5, 12);
  krul.cubicTo(24, 8, 29, 4.5, 31.5, 7.5);
  krul.cubicTo(33, 10, 30, 11.5, 28.5, 9.5);
  p.drawPath(krul);

  for (double x : {21.0, 34.0}) {
    p.setPen(Qt::NoPen);
    p.setBrush(Inkt);
    p.drawEllipse(QPointF(x, 25), 2.1, 2.1);
    p.setBrush(Gebroken);
    p.drawEllipse(QPointF(x - 0.7, 24.3), 0.6, 0.6);
    p.setBrush(QColor(246, 168, 176));
    p.drawEllipse(QPointF(x < 27 ? 16 : 39, 32.5), 2.8, 1.9);
  }

  VulVorm(p, Ellips(QPointF(27.5, 36), 6, 3), QColor(120, 180, 236), QColor(64, 112, 186));
  VulVorm(p, Ellips(QPointF(27.5, 37), 2.5, 2.5), QColor(246, 116, 156), QColor(186, 70, 110));
}

// One wooden bar of the frame, `Lijst` wide, lit along its middle. Upright bars run the
// frame's full height and level bars end against them, so the bar two portraits share
// looks the same from either side.
void TekenLat(QPainter& p, const QRectF& lat, bool staand) {
  const QPointF van = staand ? QPointF(lat.left(), 0) : QPointF(0, lat.top());
  const QPointF tot = staand ? QPointF(lat.right(), 0) : QPointF(0, lat.bottom());
  QLinearGradient hout(van, tot);
  hout.setColorAt(0.0, QColor(64, 40, 18));
  hout.setColorAt(0.3, QColor(128, 84, 42));
  hout.setColorAt(0.5, QColor(184, 138, 82));
  hout.setColorAt(0.7, QColor(128, 84, 42));
  hout.setColorAt(1.0, QColor(64, 40, 18));
  p.fillRect(lat, hout);
}

// Portraits stand side by side in one frame; every portrait cell holds its picture and the
// bars around it, the upright bar between two portraits belonging to both cells.
void TekenLijst(QPainter& p, int links, int boven, int portretten) {
  const int hoogte = Binnen + 2 * Lijst;
  for (int i = 0; i < portretten; ++i) {
    const double x = links + Lijst + i * (Binnen + Lijst);
    TekenLat(p, QRectF(x, boven, Binnen, Lijst), false);
    TekenLat(p, QRectF(x, boven + hoogte - Lijst, Binnen, Lijst), false);
  }
  for (int i = 0; i <= portretten; ++i) TekenLat(p, QRectF(links + i * (Binnen + Lijst), boven, Lijst, hoogte), true);
}

void TekenPortret(QPainter& p, int links, int boven, void (*inhoud)(QPainter&)) {
  p.save();
  p.translate(links + Lijst, boven + Lijst);
  p.setClipRect(QRect(0, 0, Binnen, Binnen));
  inhoud(p);
  p.restore();
}

QPainterPath AppelVorm() {
  QPainterPath a;
  a.moveTo(13.5, 6.8);
  a.cubicTo(17.5, 3.6, 25.6, 4.8, 25.6, 13.5);
  a.cubicTo(25.6, 21, 20.5, 26, 16.8, 25.2);
  a.cubicTo(15.2, 24.8, 11.8, 24.8, 10.2, 25.2);
  a.cubicTo(6.5, 26, 1.4, 21, 1.4, 13.5);
  a.cubicTo(1.4, 4.8, 9.5, 3.6, 13.5, 6.8);
  return a;
}

void TekenAppel(QPainter& p, bool rot) {
  p.setRenderHint(QPainter::Antialiasing, true);
  QRadialGradient schil(QPointF(9, 11), 16);
  schil.setColorAt(0, rot ? QColor(168, 124, 60) : QColor(250, 96, 84));
  schil.setColorAt(1, rot ? QColor(92, 62, 28) : QColor(164, 16, 24));
  p.setBrush(schil);
  p.setPen(QPen(rot ? QColor(64, 42, 18) : QColor(110, 10, 16), 0.9));
  p.drawPath(AppelVorm());

  p.setPen(QPen(QColor(92, 58, 24), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(13.6, 7.5), rot ? QPointF(11.5, 2.4) : QPointF(15.2, 2.2));
  p.setPen(QPen(rot ? QColor(96, 76, 36) : QColor(36, 110, 30), 0.7));
  p.setBrush(rot ? QColor(140, 112, 56) : QColor(76, 170, 56));
  p.save();
  p.translate(rot ? QPointF(17, 6.5) : QPointF(19, 4.2));
  p.rotate(rot ? 40 : -20);
  p.drawEllipse(QPointF(0, 0), 3.8, 1.7);
  p.restore();

  p.setPen(Qt::NoPen);
  if (!rot) {
    p.setBrush(QColor(255, 214, 204, 190));
    p.drawEllipse(QPointF(8.2, 11), 2.4, 1.6);
    return;
  }
  p.setBrush(QColor(62, 40, 18));
  p.drawEllipse(QPointF(8, 16), 2.6, 2.1);
  p.drawEllipse(QPointF(19.5, 12), 1.8, 1.5);
  p.drawEllipse(QPointF(14, 21.5), 1.5, 1.2);
  p.setBrush(QColor(128, 140, 76));
  p.drawEllipse(QPointF(7.4, 15.6), 1.1, 0.9);
  p.drawEllipse(QPointF(18.5, 19), 1.6, 1.3);
  // A worm looks out of its hole.
  p.setBrush(QColor(20, 12, 6));
  p.drawEllipse(QPointF(20.5, 15.5), 1.3, 1.3);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(232, 130, 140), 1.3, Qt::SolidLine, Qt::RoundCap));
  QPainterPath worm;
  worm.moveTo(20.5, 15.5);
  worm.cubicTo(22.5, 13.8, 24.2, 15.5, 23.6, 12.6);
  p.drawPath(worm);
}

template <typename Tekening>
void InCel(QPainter& p, QPoint linksBoven, Tekening teken) {
  p.save();
  p.translate(linksBoven);
  teken(p);
  p.restore();
}

}  // namespace

void Vul(QImage& beeld, QPoint start, QColor nieuw) {
  if (!beeld.valid(start)) return;
  const QRgb oud = beeld.pixel(start);
  const QRgb kleur = nieuw.rgb();
  if (oud == kleur) return;
  std::vector<QPoint> stapel{start};
  while (!stapel.empty()) {
    const QPoint q = stapel.back();
    stapel.pop_back();
    if (!beeld.valid(q) || beeld.pixel(q) != oud) continue;
    beeld.setPixel(q, kleur);
    stapel.insert(stapel.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
  }
}

QImage TekenVel() {
  QImage vel(600 * VelDichtheid, 200 * VelDichtheid, QImage::Format_RGB32);
  vel.fill(Zilver);
  {
    QPainter p(&vel);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Drawn in the cells' own coordinates, at the sheet's density.
    p.scale(VelDichtheid, VelDichtheid);
    InCel(p, QPoint(0, 0), TekenKop);
    InCel(p, QPoint(100, 0), TekenMunt);
    for (int ogen = 1; ogen <= 6; ++ogen)
      InCel(p, QPoint(100 * (ogen - 1), 100), [ogen](QPainter& q) { TekenSteen(q, ogen); });
    // The two portrait cells share a five-pixel strip, which is the frame between them.
    TekenPortret(p, 205, 15, TekenLeraar);
    TekenPortret(p, 265, 15, TekenBaby);
    TekenLijst(p, 205, 15, 2);
    InCel(p, QPoint(345, 15), [](QPainter& q) { TekenAppel(q, false); });
    InCel(p, QPoint(345, 55), [](QPainter& q) { TekenAppel(q, true); });
  }
  // Everything still silver and reachable from the corner is the background.
  Vul(vel, QPoint(1, 1), Achtergrond);
  return vel;
}

}  // namespace vorn::plaatjes
