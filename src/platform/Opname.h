// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Kleur.h"
#include "Tekenstijl.h"

namespace vorn {

// One drawing on a canvas, with the state it is drawn in: what a recording keeps.
struct Opdracht {
  enum class Soort : std::uint8_t { Vlak, Lijn, Lijnen, Veelhoek, Rechthoek, Ellips, Boog, Tekst, Beeld };
  Soort soort = Soort::Vlak;
  TPen pen;
  TBrush brush;
  TFont font;
  QFont qtFont;  // the Qt form of font, made when recorded
  int stijging = 0;
  QRect vak;  // the rectangle filled or outlined, the box of a text or a picture
  std::vector<QPoint> punten;
  int begin = 0, lengte = 0;  // an arc's angles, in sixteenths of a degree
  QString tekst;
  QImage beeld;
  QRect raakt;  // every pixel it may change
  std::size_t hash = 0;

  // Sets hash from what makes the drawing; call once it is complete.
  void Vingerafdruk();
  bool MetPen() const;
  // A thin upright or level line, drawn as a fill of its pixels.
  bool VulLijn() const;
  // A plain fill in one colour, of a box or a rectangle without a pen: where two of them in one
  // colour overlap, they leave the same pixels.
  bool Vulling() const;
  // Mixed with the pixels under it, so drawing it twice is not drawing it once.
  bool Mengt() const { return MetPen() && pen.Mode != PenMode::Copy; }
  bool Gelijk(const Opdracht& ander) const;
};

// Where drawing `nieuw` gives other pixels than drawing `oud` did: the places of the drawings
// that the two lists do not share in the same order. Outside it, every pixel sees the same
// drawings in the same order from both lists.
QRegion VerschilGebied(const std::vector<Opdracht>& oud, const std::vector<Opdracht>& nieuw);

// A drawing to draw again within `gebied`, and the part of it that it still shows there.
struct ZichtbaarDeel {
  const Opdracht* opdracht;
  QRegion deel;
};

// The drawings that touch `gebied`, in their order, each with the part of it that no later
// opaque fill or picture covers: what is covered whole is left out, since those drawings paint
// over it. A clip leaves the pixels of every drawing within it as they are unclipped, thin and
// broken strokes too (Qt's raster engine steps a clipped line from its own ends).
std::vector<ZichtbaarDeel> ZichtbareDelen(const std::vector<Opdracht>& opdrachten, const QRegion& gebied);

// A recording of the drawings between BeginOpname and EindOpname, kept for the next time.
struct Opname {
  QRect sleutel;
  std::vector<Opdracht> opdrachten;
  QRect omvang;               // around all its drawings
  QRegion vreemd;             // drawn on by anything else since, within omvang
  bool vergelijkbaar = true;  // only plain copying drawings: none depends on what lies under it
};

}  // namespace vorn
