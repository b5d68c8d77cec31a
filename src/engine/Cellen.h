// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "Canvas.h"
#include "Toestand.h"

namespace vorn {

// The cells of the sprite sheet the experiments copy from (pixels of VornPlaatje).
inline TRect SteenCel(int ogen) { return TRect{100 * (ogen - 1), 100, 100 * ogen, 200}; }
inline constexpr TRect KopCel{0, 0, 100, 100};
inline constexpr TRect MuntCel{100, 0, 200, 100};
inline constexpr TRect LeraarCel{205, 15, 270, 80};
inline constexpr TRect BabyCel{265, 15, 330, 80};
inline constexpr TRect GoedeAppelCel{345, 15, 372, 42};
inline constexpr TRect RotteAppelCel{345, 55, 372, 82};

// A sprite cell stretched onto the square of side w at (x, y).
void KopieerCel(Toestand& s, Bitmap& doel, const TRect& cel, int x, int y, int w);

// A sprite cell stretched onto the square, then the white area around (x + sx, y + sy) and its
// soft rim flood-filled in `kleur`.
void KleurCel(Toestand& s, Bitmap& doel, const TRect& cel, int x, int y, int w, TColor kleur, int sx, int sy);

// Makes ready, without drawing, what KleurCel of this cell at side w with this seed needs, and
// its copies in `kleuren`: now, or with `nu` false when there is time (Canvas::MaakLaterKopie).
void BereidCelVoor(Toestand& s, Bitmap& doel, const TRect& cel, int w, int sx, int sy,
                   const std::vector<TColor>& kleuren = {}, bool nu = true);

// One more run in category c of a chart; a category outside the chart is not counted. The count
// of the category the chart follows is kept for its course.
void TelIn(TDiagram& d, int c);

// The chart of an experiment: blue bars, the bar `markering` red, mode 0; or, while the course is
// shown, the course of the category the chart follows, over the whole series.
void TekenGrafiek(Toestand& s, Bitmap& doel, const TRect& vak, const TDiagram& d, int markering);

// A result line in the canvas's own font, at the foot of the text side.
void SchrijfUitslag(Toestand& s, const QString& tekst);

// The top of a final chart: the next multiple of 0.1 above its largest relative frequency, at most 1.
double EindTop(const Toestand& s, const TDiagram& d);

}  // namespace vorn
