// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <memory>

#include "Functies.h"
#include "Pixels.h"
#include "Staafdiagram.h"
#include "Tekenen.h"

namespace vorn::toets {

// A chart drawn into an 800 × 420 bitmap, and what its pixels show: where the axes, bars and
// labels are. Everything is found in the picture, so the tests say what a pupil sees.
struct Grafiek {
  std::unique_ptr<Toestand> staat = std::make_unique<Toestand>();
  Toestand& s = *staat;
  Bitmap& b = s.PlaatjeBitmap;
  TDiagram& d = s.Diagram1;
  TRect vak{10, 10, 790, 410};

  explicit Grafiek(double schaal = 1) {
    s.Schaal = schaal;
    s.Marge = Rond(8 * schaal);
    s.RegelHoogte = 16;
    b.ZetGrootte(800, 420);
    VulBitmap(s, b, Achtergrond);
    d.Tussenruimte = 2;
    d.Procent = true;
    d.Absoluut = true;
    d.Maximum = 1;
    d.Stap = 2;  // no grid lines unless a test wants them
    d.WaardeNaam = QStringLiteral("rel. freq.");
  }
  void Vul(int laag, const QList<double>& waarden) {
    d.Laag = laag;
    d.Hoog = laag + int(waarden.size()) - 1;
    for (int i = 0; i < int(waarden.size()); ++i) {
      d.Waarden[std::size_t(i)] = waarden[i];
      d.Namen[std::size_t(i)] = QString::number(laag + i);
    }
  }
  void Teken(int markering = -1000, int modus = 0, TColor normaal = clBlue, TColor mark = clRed) {
    TekenDiagram(s, b, vak, d, normaal, markering, mark, modus);
  }
  QRect Vak() const { return QRect(vak.Left, vak.Top, vak.Breedte(), vak.Hoogte()); }
  // The height of a text line in the chart's font.
  int th() const {
    Bitmap m(1, 1);
    m.canvas().Font.Size = Rond(s.InhoudSchaal() * 7);
    return m.canvas().TextHeight(QStringLiteral("MALj"));
  }
  Kader As() const { return VindKader(b, Vak()); }

  // Vertical charts: the category axis, the label band under it and the bars above it.
  int y0() const { return As().onder; }
  std::vector<std::pair<int, int>> Labels() const {
    return StukkenX(b, y0() + 2, y0() + th() - 1, As().x + 1, vak.Right - 1);
  }
  std::vector<std::pair<int, int>> Balken() const {
    std::vector<std::pair<int, int>> balken;
    for (const auto& stuk : StukkenX(b, y0() - 3, y0() - 3, As().x + 1, vak.Right - 1, 1))
      if (stuk.second - stuk.first >= 2) balken.push_back(stuk);
    return balken;
  }
  int Hoogte(int x) const {
    int y = y0() - 1;
    while (y > vak.Top && Inkt(b, x, y - 1)) --y;
    return y0() - y;
  }
  int AsLengte() const { return As().onder - As().boven; }

  // Horizontal charts: the category axis at the left, the bars to its right.
  std::vector<std::pair<int, int>> LiggendeBalken() const {
    std::vector<std::pair<int, int>> balken;
    for (const auto& stuk : StukkenY(b, As().x + 2, As().x + 2, As().boven + 1, As().onder - 1, 1))
      if (stuk.second - stuk.first >= 2) balken.push_back(stuk);
    return balken;
  }
  std::vector<std::pair<int, int>> LiggendeLabels() const {
    return StukkenY(b, As().x - 12, As().x - 2, As().boven, As().onder);
  }
  int Lengte(int y) const {
    int x = As().x;
    while (x < vak.Right && Inkt(b, x + 1, y)) ++x;
    return x - As().x + 1;
  }
  int LiggendeAsLengte() const {
    int x = vak.Right;
    while (x > As().x && !Zwart(b, x, As().boven)) --x;
    return x - As().x;
  }

  // Whether the text, drawn in the chart's font (or in another size of it), stands somewhere in
  // a part of the chart, untouched by anything else drawn there.
  bool Bevat(const QString& tekst, const QRect& zoek, int grootte = 0) const {
    Bitmap m(200, 60);
    m.canvas().Brush.Color = Achtergrond;
    m.canvas().FillRect({0, 0, 200, 60});
    m.canvas().Font.Size = grootte > 0 ? grootte : Rond(s.InhoudSchaal() * 7);
    m.canvas().Brush.Style = BrushStyle::Clear;
    m.canvas().TextOut(0, 0, tekst);
    std::vector<std::pair<QPoint, QRgb>> inkt;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 200; ++x)
        if (Inkt(m, x, y)) inkt.emplace_back(QPoint(x, y), m.Beeld().pixel(x, y));
    for (int y = zoek.top(); y <= zoek.bottom(); ++y)
      for (int x = zoek.left(); x <= zoek.right(); ++x) {
        bool past = true;
        for (const auto& [p, kleur] : inkt) {
          const QPoint q(x + p.x(), y + p.y());
          if (!b.Beeld().valid(q) || b.Beeld().pixel(q) != kleur) {
            past = false;
            break;
          }
        }
        if (past) return true;
      }
    return false;
  }
};

}  // namespace vorn::toets
