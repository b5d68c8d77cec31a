// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <vector>

#include "Canvas.h"
#include "Diagram.h"
#include "Toestand.h"

namespace vorn {

// The course of a relative frequency: a line chart of the relative frequency of the category a
// chart follows (TDiagram::Verloop) against the number of runs, on a logarithmic run axis, with
// a red line at its vorn and a white band of two standard errors around it, in which the line
// settles as the runs go on.

// Half the band's width around the vorn p after n runs: 2·√(p(1 − p)/n).
double BandHalf(double p, double n);

// Where a course chart puts runs and relative frequencies in its rectangle: the run axis from
// run 1 at Links to the last run of the series at Rechts, logarithmic; the value axis from 0 at
// Onder to 100 % at Boven.
struct VerloopMaat {
  int Links = 0, Rechts = 1, Boven = 0, Onder = 1;
  int LaatsteRun = 10;

  int X(double run) const;
  int Y(double fractie) const;
  // The number of runs, with a fraction, at pixel column x, and the run nearest to it.
  double RunOp(int x) const;
  int RunBij(int x) const;
};

// The geometry of the chart in `vak` for a series of `laatsteRun` runs, measured in the chart's
// font, which it leaves on the canvas.
VerloopMaat MeetVerloop(const Toestand& s, Canvas& c, const TRect& vak, int laatsteRun);

// The points of the course's line: run 1 and then one point every `stap` pixel columns at most,
// up to the last run counted, which ends the line.
std::vector<QPoint> VerloopPunten(const TVerloop& v, const VerloopMaat& m, int stap = 1);

// The chart of d's course in `vak` of the bitmap, for a series of `laatsteRun` runs. It records
// itself as the bar chart does, so that a chart drawn again after a run draws only its new end.
void TekenVerloop(const Toestand& s, Bitmap& doel, const TRect& vak, const TDiagram& d, int laatsteRun);

// True when d keeps a course to draw.
bool HeeftVerloop(const TDiagram& d);

}  // namespace vorn
