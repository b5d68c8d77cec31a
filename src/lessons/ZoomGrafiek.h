// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "Diagram.h"
#include "NormaalStappen.h"

namespace vorn {

struct Toestand;

// The two charts of the normal demonstration on the picture side: the whole binomial chart at
// the top and the chart zoomed in around k at the bottom. The density curve and the hatching
// under it stay inside the plot area, however narrow the distribution is.

TRect BovensteGrafiekvak(const Toestand& s);
TRect OndersteGrafiekvak(const Toestand& s);

// The values and labels of `heel` for the categories of the zoom only.
TDiagram ZoomKopie(const TDiagram& heel, const ZoomVenster& zoom);

// Blue bars, the event's bars (mark k, mode as TekenDiagram) yellow, the red curve over them.
void TekenMetKromme(Toestand& s, const TRect& vak, const TDiagram& d, int k, int modus, double mu, double sigma);
// Red hatching under the curve from `van` to `tot` on the chart just drawn in `vak`.
void Arceer(Toestand& s, const TRect& vak, const TDiagram& d, double van, double tot, double mu, double sigma);
// The bounds `van` and `tot` in red under that chart's axis.
void Grenzen(Toestand& s, const TRect& vak, const TDiagram& d, double van, double tot);

}  // namespace vorn
