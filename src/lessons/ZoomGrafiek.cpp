// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomGrafiek.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "Functies.h"
#include "Staafdiagram.h"
#include "Toestand.h"

namespace vorn {

TRect BovensteGrafiekvak(const Toestand& s) { return TweeGrafieken(s, s.PlaatjeBitmap.Width()).Boven; }

TRect OndersteGrafiekvak(const Toestand& s) { return TweeGrafieken(s, s.PlaatjeBitmap.Width()).Onder; }

TDiagram ZoomKopie(const TDiagram& heel, const ZoomVenster& zoom) {
  TDiagram d = heel;
  d.Waarden.fill(0);
  d.Namen.fill(QString());
  d.Laag = std::max(zoom.Laag, heel.Laag);
  d.Hoog = std::min(zoom.Hoog, heel.Hoog);
  for (int i = d.Laag; i <= d.Hoog; ++i) {
    d.Waarde(i) = heel.Waarde(i);
    d.Naam(i) = heel.Naam(i);
  }
  return d;
}

namespace {

// The chart's font, as TekenDiagram leaves it, so that the companions measure what it measured.
void ZetGrafiekFont(const Toestand& s, Canvas& c) { c.Font.Size = Rond(s.InhoudSchaal() * 7); }

// The plot area of a vertical chart in `vak`: between the value axis and the right end of the
// category axis, from the top of the value axis down to the category axis and the curve pen's
// width below it.
QRect Plotvak(const Toestand& s, const Canvas& c, const TRect& vak) {
  const int th = c.TextHeight(QStringLiteral("MALj")), w0 = c.TextWidth(QStringLiteral("0.0000 "));
  const int basis = vak.Bottom - Rond(1.75 * th) - 2 * th;
  return QRect(QPoint(vak.Left + w0, vak.Top + 2 * th),
               QPoint(vak.Right - w0 / 4, basis + std::max(1, Rond(s.Schaal))));
}

// What `teken` draws outside `binnen` is undone.
template <class Teken>
void BinnenVak(Bitmap& doel, const QRect& binnen, Teken teken) {
  const QImage voor = doel.Beeld().copy();
  teken();
  QImage& beeld = doel.BeeldVoorSchrijven();
  QPainter schilder(&beeld);
  schilder.setClipRegion(QRegion(beeld.rect()) - QRegion(binnen));
  schilder.drawImage(0, 0, voor);
}

}  // namespace

void TekenMetKromme(Toestand& s, const TRect& vak, const TDiagram& d, int k, int modus, double mu, double sigma) {
  Bitmap& b = s.PlaatjeBitmap;
  TekenDiagram(s, b, vak, d, clBlue, k, clYellow, modus);
  const QRect binnen = Plotvak(s, b.canvas(), vak);
  BinnenVak(b, binnen, [&] { TekenDiagramMetKromme(s, b, vak, d, clBlue, k, clYellow, modus, mu, sigma); });
}

void Arceer(Toestand& s, const TRect& vak, const TDiagram& d, double van, double tot, double mu, double sigma) {
  Bitmap& b = s.PlaatjeBitmap;
  ZetGrafiekFont(s, b.canvas());
  // The hatching runs 0.7 beyond the first or last bar, where it would cover the value axis's
  // labels or stick out of the frame: it stays between the axes like the curve.
  const QRect binnen = Plotvak(s, b.canvas(), vak);
  BinnenVak(b, binnen, [&] { ArceerOnderKromme(s, b, vak, d, clRed, van, tot, mu, sigma); });
}

void Grenzen(Toestand& s, const TRect& vak, const TDiagram& d, double van, double tot) {
  Bitmap& b = s.PlaatjeBitmap;
  ZetGrafiekFont(s, b.canvas());
  SchrijfGrenzen(s, b, vak, d, clRed, van, tot, 0, 0);
}

}  // namespace vorn
