// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "Diagram.h"
#include "Toestand.h"

namespace vorn {

// The frequency bar charts. TekenDiagram draws a whole chart from its description into a
// rectangle of a bitmap and keeps nothing between calls; the companions draw over a vertical
// chart that TekenDiagram has just drawn with the same description into the same rectangle,
// measuring in the font it left on the canvas.

// Which bars get the mark colour: modus 0 only bar `markering` (an index outside the chart
// marks nothing), a negative modus every bar up to and including it, a positive one every bar
// from it on. The label and count of bar `markering` itself are always in the mark colour.
void TekenDiagram(const Toestand& s, Bitmap& doel, const TRect& vak, const TDiagram& d, TColor normaal, int markering,
                  TColor markKleur, int modus);

// TekenDiagram, then the normal density with this mean and standard deviation over it in red.
void TekenDiagramMetKromme(const Toestand& s, Bitmap& doel, const TRect& vak, const TDiagram& d, TColor normaal,
                           int markering, TColor markKleur, int modus, double gemiddelde, double sd);

// Red hatching under the density curve from `van` to `tot` (one line at least); `kleur` is not used.
void ArceerOnderKromme(const Toestand& s, Bitmap& doel, const TRect& vak, const TDiagram& d, TColor kleur, double van,
                       double tot, double gemiddelde, double sd);

// The bounds `van` and `tot` written in `kleur` under the category axis, at their places.
// The mean and standard deviation are not used.
void SchrijfGrenzen(const Toestand& s, Bitmap& doel, const TRect& vak, const TDiagram& d, TColor kleur, double van,
                    double tot, double gemiddelde, double sd);

// The largest value of the chart, rounded to a whole number; 0 for an empty chart.
int MaxWaarde(const Toestand& s, const TDiagram& d);

// Two charts one above the other, as the comparisons, the normal demonstration and the apples'
// final charts stand: a margin from the edges, room for the texts between them, and `breedte`
// pixels wide from the left edge, margins included.
struct GrafiekVakken {
  TRect Boven;
  TRect Onder;
};
GrafiekVakken TweeGrafieken(const Toestand& s, int breedte);

}  // namespace vorn
