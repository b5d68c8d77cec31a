// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <optional>

#include "Canvas.h"
#include "Diagram.h"

namespace vorn {

// E(X) and the mean of the runs as two small marks on a chart's category axis: E(X) a red
// triangle standing on the axis, the mean a yellow one upside down just above it, so that the
// two meet tip to tip where the runs' mean has come to the theory's.

enum class MiddenMark { Verwachting, Gemiddelde };

// Where the categories stand along a chart's category axis: the centre of category Laag and the
// distance between two centres, along x for an upright chart, along y for a lying one; `as` is
// the axis line the bars grow from (a y, or for a lying chart an x), `grootte` a mark's height.
struct CategorieAs {
  int EersteMidden = 0;
  int Pitch = 0;
  int As = 0;
  bool Liggend = false;
  int Grootte = 4;
};

// Where the number stands along the categories, as a category index from Laag with a fraction:
// between the two categories whose numbers lie around it, at either end beyond them. Categories
// whose number is not above those before them (the lotto's second prize) are passed over. None
// for a chart without numbers.
std::optional<double> PlekVanGetal(const TDiagram& d, double getal);

// The two marks of the chart, where it has numbers; the mean once a run is counted.
void TekenMiddenMarken(Canvas& c, const TDiagram& d, const CategorieAs& as);

// One mark with the tip of E(X)'s at `punt`, pointing into an upright chart or, `liggend`, to the
// right: E(X)'s mark lies behind the tip, the mean's beyond it.
void TekenMiddenMark(Canvas& c, MiddenMark soort, QPoint punt, int grootte, bool liggend);

}  // namespace vorn
