// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vergelijk.h"

#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "Functies.h"
#include "Getallen.h"
#include "Staafdiagram.h"
#include "Tekenen.h"
#include "VergelijkTabel.h"

namespace vorn {

namespace {

// Start of both comparisons: the settings give way to a clean, framed picture side.
void BeginTekening(Toestand& s, VergelijkWidgets& w) {
  if (w.KeuzePanel) w.KeuzePanel->hide();
  VulBitmap(s, s.PlaatjeBitmap, clBtnFace);
  KaderBitmap(s, s.PlaatjeBitmap, clBlack);
  s.SerieGestart = -1;
}

void ZetAssen(TDiagram& d, int laag, int hoog, int tussenruimte, const QString& waardeNaam, const QString& asNaam) {
  d.Laag = laag;
  d.Hoog = hoog;
  d.Liggend = false;
  // The values are percentages, whoever calls (the explanation screen does not pass Start).
  d.Absoluut = false;
  d.Tussenruimte = tussenruimte;
  d.WaardeNaam = waardeNaam;
  d.AsNaam = asNaam;
  d.Procent = true;
  d.Maximum = 1.0;
  d.Stap = 0.1;
}

double HoogsteWaarde(const TDiagram& d) {
  double m = 0;
  for (int i = d.Laag; i <= d.Hoog; ++i) m = std::max(m, d.Waarde(i));
  return m;
}

// The upper and the lower chart across the picture side.
TRect BovensteVak(const Toestand& s) { return TweeGrafieken(s, s.PlaatjeBitmap.Width()).Boven; }
TRect OndersteVak(const Toestand& s) { return TweeGrafieken(s, s.PlaatjeBitmap.Width()).Onder; }

// Where TekenDiagram has just put a vertical chart's plot area, measured as it does in the
// font it leaves on the canvas.
struct Plotvak {
  int Links, Boven, Rechts, Basis, RegelHoogte;
};
Plotvak MeetPlotvak(const Toestand& s, const TRect& vak) {
  const Canvas& c = s.PlaatjeBitmap.canvas();
  const int th = c.TextHeight(QStringLiteral("MALj")), w0 = c.TextWidth(QStringLiteral("0.0000 "));
  return {vak.Left + w0, vak.Top + 2 * th, vak.Right - w0 / 4, vak.Bottom - Rond(1.75 * th) - 2 * th, th};
}

// A narrow distribution has a density far above the value axis, and every curve starts half a
// bar left of the axis: the curve is kept inside the plot area, cut off where the axis ends like
// a bar, so that it never runs through the axis labels or the headings above the chart.
void TekenMetKrommeBinnenVak(Toestand& s, const TRect& vak, const TDiagram& d, double gemiddelde, double sd) {
  TekenDiagram(s, s.PlaatjeBitmap, vak, d, clBlue, -1, clRed, 0);
  const QImage zonderKromme = s.PlaatjeBitmap.Beeld().copy();
  TekenDiagramMetKromme(s, s.PlaatjeBitmap, vak, d, clBlue, -1, clRed, 0, gemiddelde, sd);
  const Plotvak p = MeetPlotvak(s, vak);
  // The curve's pen reaches a little below the axis where the density is 0.
  const QRect binnen(QPoint(p.Links, p.Boven), QPoint(p.Rechts, p.Basis + Rond(s.Schaal)));
  QImage& beeld = s.PlaatjeBitmap.BeeldVoorSchrijven();
  QPainter schilder(&beeld);
  schilder.setClipRegion(QRegion(beeld.rect()) - QRegion(binnen));
  schilder.drawImage(0, 0, zonderKromme);
}

// A distribution without spread has only whole percents, which the chart takes for counts:
// their row and total are cleared, for they are no counts and the total runs into the texts below.
void WisTellingen(Toestand& s, const TRect& vak) {
  const Plotvak p = MeetPlotvak(s, vak);
  Canvas& c = s.PlaatjeBitmap.canvas();
  c.Brush.Color = clBtnFace;
  c.Brush.Style = BrushStyle::Solid;
  c.FillRect(TRect{vak.Left, p.Basis + p.RegelHoogte, vak.Right, vak.Bottom});
}

QString Getal(int i) { return QString::number(i); }

// A red parameter line at `x`. One too long to end within the margin there moves left as far as
// the blue column at `links`; one too long even for that is broken after its comma, the rest on
// the next row, ending at the margin. So the whole line is always seen, its numbers whole.
void SchrijfPassend(Toestand& s, const QString& tekst, int x, int links, double rij, Bitmap* b) {
  Canvas& c = b->canvas();
  c.Font.Size = TekstGrootte(s, c, 1);
  c.Font.Bold = false;
  const int rand = b->Width() - ZijMarge(s, c);
  const int breedte = c.TextWidth(tekst);
  const qsizetype komma = tekst.indexOf(QStringLiteral(", "));
  if (x + breedte <= rand || breedte <= rand - links || komma < 0) {
    SchrijfTekst(s, tekst, clRed, false, std::max(links, std::min(x, rand - breedte)), rij, 1, b);
    return;
  }
  const QString eerste = tekst.left(komma + 1), rest = tekst.mid(komma + 2);
  SchrijfTekst(s, eerste, clRed, false, std::max(links, std::min(x, rand - c.TextWidth(eerste))), rij, 1, b);
  SchrijfTekst(s, rest, clRed, false, std::max(links, rand - c.TextWidth(rest)), rij + 1, 1, b);
}

}  // namespace

void VergelijkBinomHyper(Toestand& s, const VergelijkInvoer& in, VergelijkWidgets& w) {
  const AppelKist kist = AppelKist::Uit(in.SteenWaarde, s.KopVornWaarde, in.PakWaarde);
  const int k = kist.Pakken;
  BeginTekening(s, w);

  for (TDiagram* d : {&s.Diagram1, &s.Diagram2})
    ZetAssen(*d, 0, k, Rond(2 * s.Schaal), QStringLiteral("rel. freq."), QStringLiteral(" Rot"));
  for (int i = 0; i <= k; ++i) {
    s.Diagram1.Waarde(i) = Rond(100 * kist.MetTerugleggen(i));
    s.Diagram2.Waarde(i) = Rond(kist.ZonderTerugleggenProcent(i));
    s.Diagram1.Naam(i) = s.Diagram2.Naam(i) = Getal(i);
  }

  const double maximum = AsEinde(std::max(MaxWaarde(s, s.Diagram1), MaxWaarde(s, s.Diagram2)),
                                 std::max(HoogsteWaarde(s.Diagram1), HoogsteWaarde(s.Diagram2)));
  for (TDiagram* d : {&s.Diagram1, &s.Diagram2}) {
    d->Maximum = maximum;
    d->Stap = 0.05;
  }

  TekenDiagram(s, s.PlaatjeBitmap, BovensteVak(s), s.Diagram1, clBlue, -1, clRed, 0);
  TekenDiagram(s, s.PlaatjeBitmap, OndersteVak(s), s.Diagram2, clBlue, -1, clRed, 0);

  Bitmap* b = &s.PlaatjeBitmap;
  const int M = s.Marge;
  SchrijfTekst(s, QStringLiteral("Met terugleggen"), clRed, false, 5 * M, 0.25, 1.5, b);
  SchrijfTekst(s, QStringLiteral(" (Binomiaal)"), clBlue, false, s.TekstX, 0.5, 1, b);
  SchrijfTekst(s, QStringLiteral("Zonder terugleggen"), clRed, false, 5 * M, 15, 1.5, b);
  SchrijfTekst(s, QStringLiteral(" (Hypergeometrisch)"), clBlue, false, s.TekstX, 15.25, 1, b);
  SchrijfTekst(s, QStringLiteral("Aantal appels: ") + Getal(kist.Appels), clBlue, false, 3 * M, 11, 1, b);
  SchrijfTekst(s, QStringLiteral("Aantal rot: ") + Getal(kist.Rot), clBlue, false, 3 * M, 12, 1, b);
  SchrijfTekst(s, QStringLiteral("Aantal pakken: ") + Getal(k), clBlue, false, 3 * M, 13, 1, b);

  if (w.TabelButton) w.TabelButton->show();
}

void VergelijkBinomNormaal(Toestand& s, const VergelijkInvoer& in, VergelijkWidgets& w, bool volledig) {
  const Binomiaal x = Binomiaal::Uit(in.SteenWaarde, s.KopVornWaarde);
  const Venster v = x.Categorieen();
  BeginTekening(s, w);

  for (TDiagram* d : {&s.Diagram1, &s.Diagram2})
    ZetAssen(*d, v.Eerste, v.Laatste, 0, QStringLiteral("Vorn"), QString());
  for (int k = v.Eerste; k <= v.Laatste; ++k) {
    s.Diagram1.Waarde(k) = 100 * x.Kans(k);
    s.Diagram2.Waarde(k) = 100 * x.NormaleKans(k);
    s.Diagram1.Naam(k) = s.Diagram2.Naam(k) = Getal(k);
  }

  const double maximum = AsEinde(std::max(MaxWaarde(s, s.Diagram1), MaxWaarde(s, s.Diagram2)),
                                 std::max(HoogsteWaarde(s.Diagram1), HoogsteWaarde(s.Diagram2)));
  for (TDiagram* d : {&s.Diagram1, &s.Diagram2}) {
    d->Maximum = maximum;
    d->Stap = maximum > 0.5 ? 0.1 : 0.05;
  }

  // Without spread there is no density to draw: the bars alone show where all chance lies.
  if (x.KrommeTekenbaar())
    TekenMetKrommeBinnenVak(s, BovensteVak(s), s.Diagram1, x.E, x.SD);
  else
    TekenDiagram(s, s.PlaatjeBitmap, BovensteVak(s), s.Diagram1, clBlue, -1, clRed, 0);
  if (x.Ontaard()) WisTellingen(s, BovensteVak(s));
  if (volledig) {
    TekenDiagram(s, s.PlaatjeBitmap, OndersteVak(s), s.Diagram2, clRed, -1, clRed, 0);
    if (x.Ontaard()) WisTellingen(s, OndersteVak(s));
  }

  Bitmap* b = &s.PlaatjeBitmap;
  const int M = s.Marge;
  const int midden = s.PlaatjeBitmap.Width() / 2 - 4 * M;
  SchrijfTekst(s, QStringLiteral("Binomiale verdeling"), clBlue, false, 5 * M, 0.4, 0.9, b);
  SchrijfTekst(s, QStringLiteral(" & "), clBlack, false, s.TekstX, 0.4, 1, b);
  SchrijfTekst(s, QStringLiteral("\"Bijpassende\" Normale verdeling"), clRed, false, s.TekstX, 0.4, 0.9, b);
  if (volledig) SchrijfTekst(s, QStringLiteral("Normale benadering"), clRed, false, 5 * M, 15, 1.5, b);
  const ParameterTeksten teksten = Parameters(x, DecimaalTeken());
  for (int i = 0; i < teksten.Blauw.size(); ++i) SchrijfTekst(s, teksten.Blauw[i], clBlue, false, 2 * M, 10 + i, 1, b);
  for (int i = 0; i < teksten.Rood.size(); ++i) SchrijfPassend(s, teksten.Rood[i], midden, 2 * M, 11 + i, b);

  if (w.TabelButton) w.TabelButton->show();
}

}  // namespace vorn
