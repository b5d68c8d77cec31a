// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include "Canvas.h"
#include "Toestand.h"

namespace vorn {

// Link flags of a Galton lattice node.
inline constexpr std::uint8_t GaltonOmlaag = 1;    // a link towards (i + 1, j)
inline constexpr std::uint8_t GaltonRechts = 2;    // a link towards (i, j + 1)
inline constexpr std::uint8_t GaltonVanBoven = 4;  // accepts a link from (i − 1, j)
inline constexpr std::uint8_t GaltonVanLinks = 8;  // accepts a link from (i, j − 1)

// Fills GaltonRooster as the simulation window does when it is created: every node links
// down and right and accepts links from above and the left, except along the lattice's edges.
void VulGaltonRooster(Toestand& s);

// Where the lattice of an n-row board lies in a rectangle. Node (i, j) is the place a ball
// reaches after i steps to the left and j to the right.
struct GaltonMaat {
  int dy = 0;     // vertical step
  int dx = 0;     // horizontal step
  int xc = 0;     // centre line
  int boven = 0;  // top of the entry chute
  QPoint Knoop(int i, int j) const { return QPoint(xc - (i - j) * dx, boven + dy + (i + j) * dy); }
};
GaltonMaat GaltonGeometrie(const Toestand& s, int n, const TRect& vak);

// One link of the lattice, from node (i1, j1) to node (i2, j2), as an L: across, then down.
// A negative i1 draws the entry chute. Leaves the pen Round(Schaal) wide.
void TekenGaltonLijn(const Toestand& s, int i1, int j1, int i2, int j2, int n, const TRect& vak, Bitmap& doel,
                     TColor kleur);

// The whole board of n rows from GaltonRooster: chute, links, row numbers 0 to n at the
// right edge and the numbered bins 1 to n + 1 at the bottom.
void TekenGaltonBord(const Toestand& s, int n, const TRect& vak, Bitmap& doel);

// One step of a ball's route in white: from node (diepte − rechts, rechts) to the left
// (richting 0) or to the right (any other richting); the chute while diepte < 0.
void TekenBalWeg(const Toestand& s, int n, int diepte, int rechts, int richting, const TRect& vak, Bitmap& doel);

}  // namespace vorn
