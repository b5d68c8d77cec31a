// SPDX-License-Identifier: GPL-3.0-or-later
#include "TheorieTabel.h"

#include <QTableWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Experiment.h"
#include "Functies.h"
#include "Getallen.h"
#include "Grenzen.h"
#include "Kansen.h"
#include "Kleur.h"
#include "Staafdiagram.h"
#include "TabelRaster.h"
#include "Verdelingen.h"

namespace vorn {

namespace {

QString F4(double v) { return VasteNotatie(v, 4, 4, DecimaalTeken()); }
QString F6(double v) { return VasteNotatie(v, 6, 6, DecimaalTeken()); }
// The chances the tables always write with a decimal comma, whatever the pupil's separator.
QString VastF4(double v) { return VasteNotatie(v, 4, 4, QLatin1Char(',')); }
QString Heel(int i) { return QString::number(i); }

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

// A relative frequency; with no run counted (a lesson's table before any series) it stays empty.
QString Frequentie(const TDiagram& d, int index, int aantalGedaan) {
  if (aantalGedaan == 0 || index < 0 || index >= MaxCategorieen) return QString();
  return QStringLiteral(" ") + F4(d.Waarden[std::size_t(index)] / aantalGedaan);
}

void VulSom(QTableWidget* t, int n) {
  Cel(t, 0, 0, QStringLiteral(" Som"));
  // n dice give the 5n + 1 sums n to 6n; only 1 to 3 dice are offered, and only they get chances.
  ZetAfmeting(t, std::max(2, 5 * n + 2), 2);
  if (n >= 1 && n <= 3) {
    const std::vector<double> kansen = SomKansen(n);
    // Two dice follow the pupil's decimal separator; one and three dice keep the comma.
    for (std::size_t j = 0; j < kansen.size(); ++j)
      Cel(t, int(j) + 1, 1, QStringLiteral(" ") + (n == 2 ? F4(kansen[j]) : VastF4(kansen[j])) + " ");
  }
  for (int c = 1; c < t->columnCount(); ++c) Cel(t, c, 0, Heel(n + c - 1));
}

void VulRisk(QTableWidget* t, int item) {
  ZetAfmeting(t, 3, 2);
  Cel(t, 0, 0, QStringLiteral(" Winnaar"));
  if (item < 0 || item > 2) return;
  const int ad = RiskStenenAd(item), dik = RiskStenenDik(item);
  auto Stenen = [](int n) { return n == 1 ? QStringLiteral("1 steen") : QStringLiteral("%1 stenen").arg(n); };
  Cel(t, 1, 0, QStringLiteral(" Ad (%1)").arg(Stenen(ad)));
  Cel(t, 2, 0, QStringLiteral(" Dik (%1)").arg(Stenen(dik)));
  const double kansAd = RiskKansAd(ad, dik);
  Cel(t, 1, 1, QStringLiteral(" ") + VastF4(kansAd) + " ");
  Cel(t, 2, 1, QStringLiteral(" ") + VastF4(1 - kansAd) + " ");
}

// Galton board (bins numbered from 1) and coins (heads counted from 0). At p = 0 and p = 1
// the one certain outcome shows " 1 " and the rest " 0 ".
void VulZekerOfBinomiaal(QTableWidget* t, const QString& kop, int n, double p, int eersteNummer) {
  ZetAfmeting(t, n + 2, 2);
  Cel(t, 0, 0, kop);
  for (int i = 0; i <= n; ++i) {
    Cel(t, i + 1, 0, QStringLiteral(" %1 ").arg(i + eersteNummer));
    QString kans;
    if ((i == 0 && p == 0) || (i == n && p == 1))
      kans = QStringLiteral(" 1 ");
    else if (p == 0 || p == 1)
      kans = QStringLiteral(" 0 ");
    else
      kans = QStringLiteral(" ") + F4(BinomPmf(n, i, p));
    Cel(t, i + 1, 1, kans);
  }
}

void VulEnen(QTableWidget* t, int n) {
  ZetAfmeting(t, n + 2, 2);
  Cel(t, 0, 0, QStringLiteral(" Enen "));
  for (int i = 0; i <= n; ++i) {
    Cel(t, i + 1, 0, QStringLiteral(" %1 ").arg(i));
    Cel(t, i + 1, 1, QStringLiteral(" ") + F4(BinomPmf(n, i, 1.0 / 6)));
  }
}

// i of n portraits right: C(n, i) ways to choose them, times the derangements of the others.
void VulPortretten(QTableWidget* t, int n) {
  ZetAfmeting(t, n + 2, 2);
  Cel(t, 0, 0, QStringLiteral(" Goed "));
  for (int i = 0; i <= n; ++i) {
    Cel(t, i + 1, 0, QStringLiteral(" %1 ").arg(i));
    Cel(t, i + 1, 1, QStringLiteral(" ") + F4(PortretKans(n, i)));
  }
}

// k numbers on a ticket out of a drum of N, plus an extra ball for the second prize.
void VulLotto(QTableWidget* t, int N, int k) {
  ZetAfmeting(t, std::max(1, k + 3), 2);
  Cel(t, 0, 0, QStringLiteral(" Goed "));
  if (k < 1) return;
  for (int i = 0; i < k; ++i) Cel(t, i + 1, 0, QStringLiteral(" %1 ").arg(i));
  Cel(t, k + 1, 0, QStringLiteral("1e prijs"));
  Cel(t, k + 2, 0, QStringLiteral("2e prijs"));
  const LottoKansen l = Lotto(N, k);
  for (int i = 0; i <= k; ++i) {
    const double kans = l.Goed[std::size_t(i)];
    Cel(t, i + 1, 1, QStringLiteral(" ") + (i < k ? F4(kans) : F6(kans)));
  }
  Cel(t, k + 2, 1, QStringLiteral(" ") + F6(l.TweedePrijs));
  Cel(t, k, 1, QStringLiteral(" ") + F4(l.BijnaZonderExtra));
}

void VulPoker(QTableWidget* t) {
  static const char* const namen[9] = {"Poker", "Carré",  "Gr.Str", "Kl.Str", "FullH",
                                       "3-tal", "2 paar", "1 paar", "Rommel"};
  const std::array<double, PokerKlassen> kansen = PokerKansen();
  ZetAfmeting(t, 10, 2);
  Cel(t, 0, 0, QStringLiteral("Resultaat"));
  for (int c = 1; c <= 9; ++c) {
    Cel(t, c, 0, QString::fromUtf8(namen[c - 1]));
    Cel(t, c, 1, QStringLiteral(" ") + VastF4(kansen[std::size_t(c - 1)]));
  }
}

// m apples taken from a crate of N with R rotten, with replacement (binomial, Diagram1)
// and without (hypergeometric, Diagram2), each above its simulated row.
void VulAppels(QTableWidget* t, int N, double R, int m, const TDiagram& met, const TDiagram& zonder, int aantalGedaan) {
  ZetAfmeting(t, std::max(0, m) + 2, 5);
  Cel(t, 0, 0, QStringLiteral("Rot"));
  const int rot = Rond(R);
  for (int i = 0; i <= m; ++i) {
    Cel(t, i + 1, 0, QStringLiteral(" %1").arg(i));
    Cel(t, i + 1, 1, QStringLiteral(" ") + F4(BinomPmf(m, i, N == 0 ? 0.0 : R / N)));
    Cel(t, i + 1, 2, Frequentie(met, i, aantalGedaan));
    Cel(t, i + 1, 3, QStringLiteral(" ") + F4(HyperPmf(N, rot, m, i)));
    Cel(t, i + 1, 4, Frequentie(zonder, i, aantalGedaan));
  }
  Cel(t, 0, 1, QStringLiteral("(M)Theorie"));
  Cel(t, 0, 2, QStringLiteral("(M)Simul."));
  Cel(t, 0, 3, QStringLiteral("(Z)Theorie"));
  Cel(t, 0, 4, QStringLiteral("(Z)Simul."));
}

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
  ZetAfmeting(t, 1, 2);
  Cel(t, 0, 1, QStringLiteral(" Vorn"));

  const int n = o.SteenWaarde;
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  switch (e ? e->Soort : Experiment::BinomHyper) {
    case Experiment::SomOgen:
      VulSom(t, n);
      break;
    case Experiment::Risk:
      VulRisk(t, o.RiskItem);
      break;
    case Experiment::Galton:
      VulZekerOfBinomiaal(t, QStringLiteral(" Bakje "), n, s.KopVornWaarde, 1);
      break;
    case Experiment::Enen:
      VulEnen(t, n);
      break;
    case Experiment::Munten:
      VulZekerOfBinomiaal(t, QStringLiteral(" Kop "), n, s.KopVornWaarde, 0);
      break;
    case Experiment::Portretten:
      VulPortretten(t, n);
      break;
    case Experiment::Lotto:
      VulLotto(t, n, Rond(s.KopVornWaarde));
      break;
    case Experiment::Poker:
      VulPoker(t);
      break;
    case Experiment::Appels:
      VulAppels(t, n, s.KopVornWaarde, o.PakWaarde, diagram, s.Diagram2, s.AantalGedaan);
      break;
    default:
      break;  // the two comparisons have tables of their own
  }

  // After a series, its relative frequencies under the theory.
  const int kolommen = t->columnCount();
  const bool risk = IsExperiment(s, Experiment::Risk), appels = IsExperiment(s, Experiment::Appels);
  if (s.SerieGestart != 0 && !appels) {
    ZetAfmeting(t, kolommen, 3);
    Cel(t, 0, 1, QStringLiteral("Theorie"));
    Cel(t, 0, 2, QStringLiteral("Simul."));
    for (int c = 1; c < kolommen; ++c) Cel(t, c, 2, Frequentie(diagram, c - 1, s.AantalGedaan));
    // The prizes are rare: six decimals, as in the theory row.
    const int k = Rond(s.KopVornWaarde);
    if (IsExperiment(s, Experiment::Lotto) && s.AantalGedaan != 0 && k >= 1 && k + 1 < MaxCategorieen)
      for (int c : {k + 1, k + 2})
        Cel(t, c, 2, QStringLiteral(" ") + F6(diagram.Waarden[std::size_t(c - 1)] / s.AantalGedaan));
  }

  // The table ends a margin inside the picture side's frame line on its right, as the charts do.
  const int links = risk ? o.Plaatje.left() + s.Marge : s.Marge;
  int rechts = risk ? o.Plaatje.right() + 1 - s.Marge : o.VensterBreedte - s.Marge;
  if (!o.Plaatje.isEmpty()) rechts = std::min(rechts, o.Plaatje.right() + 1 - s.Marge);
  const int breedte = std::max(1, rechts - links);

  // Table text stays readable: at least 11 pixels at the design size, and as much at every scale.
  Canvas& doek = s.TekstBitmap.canvas();
  const int bodem = std::min(o.LabelFontPixels, std::max(1, Rond(11 * s.InhoudSchaal())));
  const Passing pas = PasIn(t, doek, breedte, o.LabelFontPixels, bodem);
  ZetLabelFont(doek, pas.Pixels);
  if (s.SerieGestart != 0 && !appels &&
      doek.TextWidth(QStringLiteral("Simulatie")) + 2 * CelRand(pas.Pixels) <= pas.KolomBreedte)
    Cel(t, 0, 2, QStringLiteral("Simulatie"));
  if (appels && o.EindGrafieken) PasTussenGrafieken(s, doek, bodem);
  VerdeelInBlokken(t, pas.Blokken);

  const int rijHoogte = Rond(1.1 * doek.TextHeight(QStringLiteral("AB")));
  t->setFont(RasterFont(doek.Font));
  for (int k = 0; k < t->columnCount(); ++k) t->setColumnWidth(k, pas.KolomBreedte + TabelGridLijn);
  for (int r = 0; r < t->rowCount(); ++r) t->setRowHeight(r, rijHoogte + TabelGridLijn);
  const int hoogte = (rijHoogte + TabelGridLijn) * t->rowCount();

  int boven;
  if (risk)
    boven = o.Plaatje.height() - o.Plaatje.top() - 2 * s.Marge - hoogte;
  else if (appels)
    boven = (o.Plaatje.height() - hoogte) / 2;
  else
    boven = o.Plaatje.top() + s.Marge;
  t->setGeometry(links, boven, breedte, hoogte);
  t->setVisible(true);
}

void ZetTabelBoven(const Toestand& s, QTableWidget* tabel, int onder) {
  const QRect oud = tabel->geometry();
  tabel->setGeometry(oud.left(), onder - oud.height() - s.Marge, oud.width(), oud.height());
}

}  // namespace vorn
