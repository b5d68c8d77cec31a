// SPDX-License-Identifier: GPL-3.0-or-later
#include "Middenmarken.h"

#include <algorithm>
#include <span>
#include <vector>

#include "Functies.h"
#include "Spreiding.h"

namespace vorn {

namespace {

// Both bounds count, so 3 to 7 gives 5. A reversed range gives 0, and the upper limit keeps the
// loops and spans within the description's arrays.
int Aantal(const TDiagram& d) { return std::clamp(d.Hoog - d.Laag + 1, 0, MaxCategorieen); }

}  // namespace

std::optional<double> PlekVanGetal(const TDiagram& d, double getal) {
  if (!d.MetGetallen || Aantal(d) < 1) return std::nullopt;
  // The categories in the order of their numbers, each above the one before.
  std::vector<int> oplopend;
  // Keeps an index only when its number exceeds the last one kept: 0, 10, 5, 20 leaves indices 0,
  // 1 and 3. The strict rise also keeps the divisor in the interpolation below from becoming zero.
  for (int i = 0; i < Aantal(d); ++i)
    if (oplopend.empty() || d.Getallen[std::size_t(i)] > d.Getallen[std::size_t(oplopend.back())])
      oplopend.push_back(i);
  const auto g = [&](int i) { return d.Getallen[std::size_t(i)]; };
  if (getal <= g(oplopend.front())) return oplopend.front();
  for (std::size_t k = 1; k < oplopend.size(); ++k) {
    const int a = oplopend[k - 1], b = oplopend[k];
    // Interpolates between kept indices, which need not be adjacent: with the numbers above, 15
    // gives 1 + 2 × 5 / 10 = 2.
    if (getal <= g(b)) return a + (b - a) * (getal - g(a)) / (g(b) - g(a));
  }
  return oplopend.back();
}

void TekenMiddenMark(Canvas& c, MiddenMark soort, QPoint punt, int grootte, bool liggend) {
  // The height runs from tip to base, and b is half the base: size 10 gives a base reaching 7
  // pixels to either side. The minimum of 2 keeps a tiny mark from collapsing into a line.
  const int h = std::max(2, grootte), b = std::max(2, Rond(0.7 * h));
  // E(X) points into the chart from the axis, the mean back at it from beyond.
  const int richting = soort == MiddenMark::Verwachting ? 1 : -1;
  std::vector<QPoint> hoeken;
  if (liggend)
    hoeken = {punt, QPoint(punt.x() - richting * h, punt.y() - b), QPoint(punt.x() - richting * h, punt.y() + b)};
  else
    hoeken = {punt, QPoint(punt.x() - b, punt.y() + richting * h), QPoint(punt.x() + b, punt.y() + richting * h)};
  c.Pen.Color = clBlack;
  c.Pen.Width = 1;
  c.Pen.Style = PenStyle::Solid;
  c.Pen.Mode = PenMode::Copy;
  c.Brush.Style = BrushStyle::Solid;
  c.Brush.Color = soort == MiddenMark::Verwachting ? clRed : clYellow;
  c.Polygon(hoeken);
}

void TekenMiddenMarken(Canvas& c, const TDiagram& d, const CategorieAs& as) {
  if (!d.MetGetallen) return;
  const std::size_t n = std::size_t(Aantal(d));
  const std::span<const double> getallen(d.Getallen.data(), n);
  const auto plek = [&](double getal) -> std::optional<int> {
    const std::optional<double> f = PlekVanGetal(d, getal);
    if (!f) return std::nullopt;
    // The fraction survives until the final rounding: index 1.5 with EersteMidden 40 and Pitch 20
    // lands on 70.
    return as.EersteMidden + Rond(*f * as.Pitch);
  };
  // The tips meet one mark's height inside the chart from the axis.
  const int tip = as.Liggend ? as.As + as.Grootte : as.As - as.Grootte;
  const auto punt = [&](int langs) { return as.Liggend ? QPoint(tip, langs) : QPoint(langs, tip); };
  const Spreiding theorie = UitKansen(getallen, std::span<const double>(d.Theorie.data(), n));
  if (const auto p = plek(theorie.Gemiddelde))
    TekenMiddenMark(c, MiddenMark::Verwachting, punt(*p), as.Grootte, as.Liggend);
  // E(X) is already drawn by now, so a chart without runs still shows it. Returning here avoids
  // asking for a mean over a total of zero.
  double runs = 0;
  for (std::size_t i = 0; i < n; ++i) runs += d.Waarden[i];
  if (runs <= 0) return;
  const Spreiding uit = UitTellingen(getallen, std::span<const double>(d.Waarden.data(), n));
  if (const auto p = plek(uit.Gemiddelde)) TekenMiddenMark(c, MiddenMark::Gemiddelde, punt(*p), as.Grootte, as.Liggend);
}

}  // namespace vorn
