// SPDX-License-Identifier: GPL-3.0-or-later
#include "Galton.h"

#include <algorithm>
#include <cmath>

#include "Afronden.h"
#include "Tekenen.h"

namespace vorn {

using teken::Trunc;

namespace {

// The highest index in either direction: VulGaltonRooster fills 0 to 15. The board's loops stop at
// 14, because they also read the neighbour at i + 1 or j + 1.
constexpr int RoosterRand = 15;

// The link itself, in the pen the caller has set.
void TrekLijn(Canvas& c, const GaltonMaat& m, int i1, int j1, int i2, int j2) {
  // The chute ends one dy below its top, exactly at node (0, 0), so the first link joins it
  // without a gap.
  if (i1 < 0) {
    c.MoveTo(m.xc, m.boven);
    c.LineTo(m.xc, m.boven + m.dy);
    return;
  }
  const QPoint van = m.Knoop(i1, j1), naar = m.Knoop(i2, j2);
  c.MoveTo(van.x(), van.y());
  c.LineTo(naar.x(), van.y());
  c.LineTo(naar.x(), naar.y());
}

// Sets every pen property used here, since earlier drawing on the same canvas may have left
// another style or mode.
void ZetBreedPen(Canvas& c, int breedte, TColor kleur) {
  c.Pen.Style = PenStyle::Solid;
  c.Pen.Mode = PenMode::Copy;
  c.Pen.Width = breedte;
  c.Pen.Color = kleur;
}

}  // namespace

void VulGaltonRooster(Toestand& s) {
  for (int i = 0; i <= RoosterRand; ++i)
    for (int j = 0; j <= RoosterRand; ++j) {
      // Edge nodes miss the flags that would lead off the lattice: (0, 0) gets 1 + 2 = 3, an inner
      // node 15, and (15, 15) 4 + 8 = 12.
      std::uint8_t f = 0;
      if (i < RoosterRand) f |= GaltonOmlaag;
      if (i > 0) f |= GaltonVanBoven;
      if (j < RoosterRand) f |= GaltonRechts;
      if (j > 0) f |= GaltonVanLinks;
      s.GaltonRooster[std::size_t(i)][std::size_t(j)] = f;
    }
}

GaltonMaat GaltonGeometrie(const Toestand& s, int n, const TRect& vak) {
  GaltonMaat m;
  // Height 403, RegelHoogte 16 and n = 9 give 0.7071 × 371 × 0.95 / 10 = 24.9, so dy is 24 and dx
  // 18. The max keeps the divisor above zero for a negative n.
  m.dy = Trunc(std::sqrt(0.5) * (vak.Bottom - vak.Top - 2 * s.RegelHoogte) * 0.95 / std::max(n + 1, 1));
  m.dx = Trunc(m.dy * 0.75);
  m.xc = vak.Left + (vak.Right - vak.Left) / 2;
  m.boven = vak.Top + 5;
  return m;
}

void TekenGaltonLijn(const Toestand& s, int i1, int j1, int i2, int j2, int n, const TRect& vak, Bitmap& doel,
                     TColor kleur) {
  Canvas& c = doel.canvas();
  ZetBreedPen(c, Rond(s.Schaal * 10), kleur);
  TrekLijn(c, GaltonGeometrie(s, n, vak), i1, j1, i2, j2);
  c.Pen.Width = Rond(s.Schaal * 1);
}

void TekenGaltonBord(const Toestand& s, int n, const TRect& vak, Bitmap& doel) {
  TekenGaltonLijn(s, -1, -1, -1, -1, n, vak, doel, clBlue);
  const auto& f = s.GaltonRooster;
  // The lattice holds 16 rows; a link never reaches beyond its last row or column.
  for (int i = 0; i < n && i < RoosterRand; ++i)
    for (int j = 0; j <= n - 1 - i && j < RoosterRand; ++j) {
      const std::uint8_t hier = f[std::size_t(i)][std::size_t(j)];
      if (hier == 0) continue;
      // Both ends must agree: the flag here and the accepting flag of the neighbour. Clearing
      // either one removes the link from the board.
      if ((hier & GaltonOmlaag) && (f[std::size_t(i + 1)][std::size_t(j)] & GaltonVanBoven))
        TekenGaltonLijn(s, i, j, i + 1, j, n, vak, doel, clBlue);
      if ((hier & GaltonRechts) && (f[std::size_t(i)][std::size_t(j + 1)] & GaltonVanLinks))
        TekenGaltonLijn(s, i, j, i, j + 1, n, vak, doel, clBlue);
    }

  Canvas& c = doel.canvas();
  const GaltonMaat m = GaltonGeometrie(s, n, vak);
  c.Pen.Color = clRed;
  c.Font.Size = TekstGrootte(s, c, 1);
  c.Font.Color = clBlack;
  const int r = Rond(s.Schaal * 8);
  const int achtB = c.TextWidth(QStringLiteral("8")), achtH = c.TextHeight(QStringLiteral("8"));
  for (int k = 0; k <= n; ++k) {
    const QString rij = QString::number(k) + QLatin1Char(' ');
    c.Brush.Style = BrushStyle::Clear;
    c.TextOut(vak.Right - c.TextWidth(rij), vak.Top + Rond((k + 0.5) * m.dy - s.RegelHoogte / 3.0), rij);
    // Bin k lies under node (n − k, k): with n = 4 and k = 1 that is two dx left of the centre
    // line.
    const int x = m.xc - (n - 2 * k) * m.dx, y = vak.Top + r + (n + 1) * m.dy;
    c.Brush.Color = clRed;
    c.Brush.Style = BrushStyle::Solid;
    c.Ellipse(x - r, y - r, x + r, y + r);
    c.Brush.Style = BrushStyle::Clear;
    c.TextOut(x - Rond(0.5 * achtB), y - Rond(0.5 * achtH), QString::number(k + 1));
  }
}

// Draws over the finished board with half the link's pen width, so blue stays visible on both
// sides. GaltonRooster is not consulted. For diepte 5 and rechts 2 the step starts at node (3, 2),
// and richting 0 leads to (4, 2).
void TekenBalWeg(const Toestand& s, int n, int diepte, int rechts, int richting, const TRect& vak, Bitmap& doel) {
  Canvas& c = doel.canvas();
  ZetBreedPen(c, Rond(s.Schaal * 5), clWhite);
  const int i = diepte - rechts, j = rechts;
  const GaltonMaat m = GaltonGeometrie(s, n, vak);
  if (diepte < 0)
    TrekLijn(c, m, -1, -1, -1, -1);
  else if (richting == 0)
    TrekLijn(c, m, i, j, i + 1, j);
  else
    TrekLijn(c, m, i, j, i, j + 1);
  c.Pen.Width = Rond(s.Schaal * 1);
}

}  // namespace vorn
