// SPDX-License-Identifier: GPL-3.0-or-later
#include "TheorieTabel.h"

#include <QTableWidget>
#include <algorithm>

#include "Experiment.h"
#include "ExperimentTabel.h"
#include "Functies.h"
#include "Kleur.h"
#include "Staafdiagram.h"
#include "TabelRaster.h"

namespace vorn {

namespace {

// The grid grows to the given size; every new cell is an item, fixed cells in button face.
void ZetAfmeting(QTableWidget* t, int kolommen, int rijen) {
  const int oudeRijen = t->rowCount(), oudeKolommen = t->columnCount();
  t->setColumnCount(kolommen);
  t->setRowCount(rijen);
  for (int r = 0; r < rijen; ++r)
    for (int k = 0; k < kolommen; ++k) {
      if (r < oudeRijen && k < oudeKolommen) continue;
      auto* item = new QTableWidgetItem;
      item->setBackground(r == 0 || k == 0 ? NaarQColor(clBtnFace) : QColor(Qt::white));
      t->setItem(r, k, item);
    }
}

void Cel(QTableWidget* t, int kolom, int rij, const QString& tekst) { ZetRasterCel(t, kolom, rij, tekst); }
QString CelTekst(const QTableWidget* t, int kolom, int rij) { return t->item(rij, kolom)->text(); }

// Whether every cell of the table, its text padded as the painter pads it, fits its column in a
// font of this pixel height.
bool AllesPast(const QTableWidget* t, Canvas& c, int kolomBreedte, int pixels) {
  ZetLabelFont(c, pixels);
  const int rand = 2 * CelRand(pixels);
  for (int r = 0; r < t->rowCount(); ++r)
    for (int k = 0; k < t->columnCount(); ++k)
      if (c.TextWidth(CelTekst(t, k, r).trimmed()) + rand > kolomBreedte) return false;
  return true;
}

// The width of one column when the table's columns stand in `blokken` blocks across `breedte`.
int KolomBreedte(int breedte, int kolommen, int blokken) {
  const int perBlok = (kolommen - 1 + blokken - 1) / blokken + 1;
  return (breedte - (perBlok - 1) * TabelGridLijn) / perBlok;
}

// The label font shrinks a pixel at a time until every cell fits, but not below `bodem`; where
// the columns still do not fit, the table stands in blocks of columns, as few as will do.
struct Passing {
  int Pixels = 1;
  int Blokken = 1;
  int KolomBreedte = 1;
};
Passing PasIn(const QTableWidget* t, Canvas& c, int breedte, int start, int bodem) {
  const int kolommen = t->columnCount();
  for (int blokken = 1; blokken <= std::max(1, kolommen - 1); ++blokken) {
    const int kb = KolomBreedte(breedte, kolommen, blokken);
    for (int px = start; px >= bodem; --px)
      if (AllesPast(t, c, kb, px)) return {px, blokken, kb};
  }
  const int blokken = std::max(1, kolommen - 1);
  return {bodem, blokken, KolomBreedte(breedte, kolommen, blokken)};
}

// The apples' five rows stand in the band between the two final charts; rows in the full label
// font would hide the upper chart's total and the lower one's caption.
void PasTussenGrafieken(const Toestand& s, Canvas& c, int bodem) {
  if (s.RegelHoogte <= 0) return;  // no window laid out, so no charts to keep clear of
  const GrafiekVakken vakken = TweeGrafieken(s, s.TekstBitmap.Width());
  const int ruimte = vakken.Onder.Top - vakken.Boven.Bottom - s.Marge;
  for (int px = c.Font.PixelHoogte();
       px > bodem && 5 * (Rond(1.1 * c.TextHeight(QStringLiteral("AB"))) + TabelGridLijn) > ruimte;)
    c.Font.ZetPixelHoogte(--px);
}

}  // namespace

void VulTheorieTabel(Toestand& s, QTableWidget* t, const TDiagram& diagram, const TabelOmgeving& o) {
  RichtRasterIn(t, true);
  t->setRowCount(0);
  t->setColumnCount(0);
  Instellingen inst;
  inst.SteenWaarde = o.SteenWaarde;
  inst.RiskItem = o.RiskItem;
  inst.PakWaarde = o.PakWaarde;
  const KansTabel cellen = KansTabelVan(s, inst, diagram);
  ZetAfmeting(t, cellen.Kolommen(), cellen.Rijen());
  for (int r = 0; r < cellen.Rijen(); ++r)
    for (int k = 0; k < cellen.Kolommen(); ++k)
      if (const QString tekst = cellen.Cel(k, r); !tekst.isEmpty()) Cel(t, k, r, tekst);
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  const TabelPlek plek = e ? e->Tabelplek : TabelPlek::Boven;
  const bool onder = plek == TabelPlek::OnderInPlaatje;

  // The table ends a margin inside the picture side's frame line on its right, as the charts do.
  const int links = onder ? o.Plaatje.left() + s.Marge : s.Marge;
  int rechts = onder ? o.Plaatje.right() + 1 - s.Marge : o.VensterBreedte - s.Marge;
  if (!o.Plaatje.isEmpty()) rechts = std::min(rechts, o.Plaatje.right() + 1 - s.Marge);
  const int breedte = std::max(1, rechts - links);

  // Table text stays readable: at least 11 pixels at the design size, and as much at every scale.
  Canvas& doek = s.TekstBitmap.canvas();
  const int bodem = std::min(o.LabelFontPixels, std::max(1, Rond(11 * s.InhoudSchaal())));
  const Passing pas = PasIn(t, doek, breedte, o.LabelFontPixels, bodem);
  ZetLabelFont(doek, pas.Pixels);
  if (cellen.SimulatieRij >= 0 &&
      doek.TextWidth(QStringLiteral("Simulatie")) + 2 * CelRand(pas.Pixels) <= pas.KolomBreedte)
    Cel(t, 0, cellen.SimulatieRij, QStringLiteral("Simulatie"));
  if (plek == TabelPlek::TussenGrafieken && o.EindGrafieken) PasTussenGrafieken(s, doek, bodem);
  VerdeelInBlokken(t, pas.Blokken);

  const int rijHoogte = Rond(1.1 * doek.TextHeight(QStringLiteral("AB")));
  t->setFont(RasterFont(doek.Font));
  for (int k = 0; k < t->columnCount(); ++k) t->setColumnWidth(k, pas.KolomBreedte + TabelGridLijn);
  for (int r = 0; r < t->rowCount(); ++r) t->setRowHeight(r, rijHoogte + TabelGridLijn);
  const int hoogte = (rijHoogte + TabelGridLijn) * t->rowCount();

  int boven = o.Plaatje.top() + s.Marge;
  if (plek == TabelPlek::OnderInPlaatje) boven = o.Plaatje.height() - o.Plaatje.top() - 2 * s.Marge - hoogte;
  if (plek == TabelPlek::TussenGrafieken) boven = (o.Plaatje.height() - hoogte) / 2;
  t->setGeometry(links, boven, breedte, hoogte);
  t->setVisible(true);
}

void ZetTabelBoven(const Toestand& s, QTableWidget* tabel, int onder) {
  const QRect oud = tabel->geometry();
  tabel->setGeometry(oud.left(), onder - oud.height() - s.Marge, oud.width(), oud.height());
}

}  // namespace vorn
