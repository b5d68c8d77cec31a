// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cellen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Experiment.h"
#include "Functies.h"
#include "Staafdiagram.h"
#include "Verloopgrafiek.h"

namespace vorn {

void KopieerCel(Toestand& s, Bitmap& doel, const TRect& cel, int x, int y, int w) {
  doel.canvas().CopyRect(TRect{x, y, x + w, y + w}, s.VornPlaatje.Beeld(), cel);
}

void KleurCel(Toestand& s, Bitmap& doel, const TRect& cel, int x, int y, int w, TColor kleur, int sx, int sy) {
  doel.canvas().KleurKopie(TRect{x, y, x + w, y + w}, s.VornPlaatje.Beeld(), cel, QPoint(sx, sy), kleur);
}

void BereidCelVoor(Toestand& s, Bitmap& doel, const TRect& cel, int w, int sx, int sy,
                   const std::vector<TColor>& kleuren, bool nu) {
  doel.canvas().BereidKleurKopieVoor(QSize(w, w), s.VornPlaatje.Beeld(), cel, QPoint(sx, sy), kleuren, nu);
}

void TelIn(TDiagram& d, int c) {
  // Besides Laag and Hoog the width of the chart is checked, so a chart described wider than
  // MaxCategorieen is not counted past its storage.
  if (c < d.Laag || c > d.Hoog || c - d.Laag >= MaxCategorieen) return;
  d.Waarde(c) += 1.0;
  // The followed category's count is kept after every counted run, whichever category the run fell
  // in, so the course has one point a run. Following 7, the runs 7, 3, 7 leave 1, 1, 2.
  const int gevolgd = d.Verloop.Categorie;
  if (gevolgd >= d.Laag && gevolgd <= d.Hoog && gevolgd - d.Laag < MaxCategorieen)
    d.Verloop.Tellingen.push_back(std::int32_t(d.Waarde(gevolgd)));
}

void TekenGrafiek(Toestand& s, Bitmap& doel, const TRect& vak, const TDiagram& d, int markering) {
  if (s.VerloopTonen && HeeftVerloop(d))
    TekenVerloop(s, doel, vak, d, s.AantalGevraagd);
  else
    TekenDiagram(s, doel, vak, d, clBlue, markering, clRed, 0);
}

void SchrijfUitslag(Toestand& s, const QString& tekst) {
  Canvas& c = s.TekstBitmap.canvas();
  c.Brush.Style = BrushStyle::Clear;
  c.TextOut(2 * s.Marge, s.TekstBitmap.Height() - 2 * s.RegelHoogte - s.Marge, tekst);
}

double EindTop(const Toestand& s, const TDiagram& d) {
  // Before the first run there is no relative frequency to divide out; the axis then keeps its
  // full height.
  if (s.AantalGedaan <= 0) return 1.0;
  // With 37 of 120 runs in the largest category, 3.08 is cut to 3 and the top becomes 0.4. An
  // exact 25 of 50 goes up to 0.6, which leaves room above the bar.
  return MinReal(1.0, (std::trunc(double(MaxWaarde(s, d)) / s.AantalGedaan * 10) + 1) * 0.1);
}

void EenEindGrafiek(Toestand& s, int tabelHoogte) {
  s.Diagram1.Maximum = EindTop(s, s.Diagram1);
  s.Diagram1.Stap = 0.05;
  const int m = s.Marge, pw = s.PlaatjeBitmap.Width(), ph = s.PlaatjeBitmap.Height();
  TekenGrafiek(s, s.PlaatjeBitmap, TRect{m, 2 * m + tabelHoogte, pw - m, ph - m}, s.Diagram1, -1);
}

}  // namespace vorn
