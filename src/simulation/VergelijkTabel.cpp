// SPDX-License-Identifier: GPL-3.0-or-later
#include "VergelijkTabel.h"

#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "Experiment.h"
#include "Functies.h"
#include "Getallen.h"
#include "Kleur.h"
#include "TabelRaster.h"
#include "TheorieTabel.h"
#include "Toestand.h"
#include "Vergelijk.h"

namespace vorn {

// Makes the parameter texts and the value axis end for the comparison charts, and fills the grid
// that can take the charts' place. ToonVerdelingTabel picks the experiment, sizes and empties the
// grid, has one of the two fillers write it and fits the font to the column width. The
// distributions are built afresh from the inputs at each showing; the chart data is not read.
// TekstBitmap's canvas serves as the ruler for text widths, and its font stays changed afterwards.
ParameterTeksten Parameters(const Binomiaal& x, QChar sep) {
  ParameterTeksten t;
  t.Blauw << QStringLiteral("Binomiale stochast X: ") << QStringLiteral("n = ") + QString::number(x.n)
          << QStringLiteral("p = ") + VasteNotatie(x.p, 4, 5, sep)
          << QStringLiteral("q = ") + VasteNotatie(1 - x.p, 4, 5, sep);
  t.Rood << QStringLiteral("Normale benadering:") << QStringLiteral("E(X) = n · p = ") + VasteNotatie(x.E, 4, 8, sep)
         << QStringLiteral("SD(X) = wortel(n·p·q) = ") + VasteNotatie(x.SD, 5, 8, sep);
  // The ", " is where SchrijfPassend may break this line; a decimal comma has no space after it,
  // so numbers stay whole.
  if (x.Ontaard()) t.Rood << QStringLiteral("SD = 0: geen kromme, X is altijd ") + QString::number(Rond(x.E));
  return t;
}

double AsEinde(int m, double hoogste) {
  // For m = 43, 4.8 rounds to 5 and the axis ends at 0.5. At least one tenth is kept, so a chart
  // of zeros still has an axis.
  int tienden = std::max(1, Rond((m + 5) * 0.1));
  // A highest value just above a multiple of 20 % would otherwise be cut off with the
  // overflow mark, as if it were too large to show.
  while (tienden * 10 < hoogste - 1e-9) ++tienden;
  return tienden * 0.1;
}

// The clamp keeps a minus sign out of the table when rounding error leaves a chance a hair below
// 0.
QString TabelKans6(double kans, QChar scheiding) { return VasteNotatie(std::max(0.0, kans), 6, 2, scheiding); }
QString TabelKans4(double kans, QChar scheiding) { return VasteNotatie(std::max(0.0, kans), 4, 2, scheiding); }

namespace {

// Column before row, the reverse of Qt's own setItem(row, column).
void Cel(QTableWidget* t, int kolom, int rij, const QString& tekst) { ZetRasterCel(t, kolom, rij, tekst); }

// 23 rows, every cell there and empty.
void MaakLeeg(QTableWidget* t, int kolommen) {
  // Dropping all rows first deletes the old items, so no text of an earlier table survives.
  t->setRowCount(0);
  t->setColumnCount(kolommen);
  t->setRowCount(23);
  for (int r = 0; r < 23; ++r)
    for (int k = 0; k < kolommen; ++k) t->setItem(r, k, new QTableWidgetItem);
}

// A block is three columns and an empty one as gap, with 21 values below two heading rows. So i =
// 25 lands in block 1, row 6, columns 4 to 6.
void VulBinomHyper(QTableWidget* t, const AppelKist& kist, QChar sep) {
  const int k = kist.Pakken;
  for (int b = 0; b <= k / 21; ++b) {
    Cel(t, 4 * b, 1, QStringLiteral("     k"));
    Cel(t, 4 * b + 1, 0, QStringLiteral(" Binom"));
    Cel(t, 4 * b + 1, 1, QStringLiteral(" P(X=k)"));
    Cel(t, 4 * b + 2, 0, QStringLiteral(" Hyperg"));
    Cel(t, 4 * b + 2, 1, QStringLiteral(" P(X=k)"));
  }
  for (int i = 0; i <= k; ++i) {
    const int b = i / 21, rij = i % 21 + 2;
    Cel(t, 4 * b, rij, QStringLiteral("     ") + QString::number(i));
    Cel(t, 4 * b + 1, rij, QStringLiteral(" ") + TabelKans6(kist.MetTerugleggen(i), sep));
    Cel(t, 4 * b + 2, rij,
        kist.KanNiet(i) ? QStringLiteral(" Kan niet")
                        : QStringLiteral(" ") + TabelKans6(kist.ZonderTerugleggen(i), sep));
  }
}

// Blocks are six columns apart, the sixth being the gap. Rows count from v.Eerste, not from 0.
void VulBinomNormaal(QTableWidget* t, const Binomiaal& x, QChar sep) {
  const Venster v = x.Categorieen();
  for (int b = 0; b <= (v.Laatste - v.Eerste) / 21; ++b) {
    Cel(t, 6 * b, 1, QStringLiteral("k"));
    Cel(t, 6 * b + 1, 0, QStringLiteral("Binom"));
    Cel(t, 6 * b + 1, 1, QStringLiteral("P(X=k)"));
    Cel(t, 6 * b + 2, 1, QStringLiteral("P(X<=k)"));
    Cel(t, 6 * b + 3, 0, QStringLiteral("Normaal"));
    Cel(t, 6 * b + 3, 1, QStringLiteral("P(X=k)"));
    Cel(t, 6 * b + 4, 1, QStringLiteral("P(X<=k)"));
  }
  double som = 0;
  // P(X<=k) must include the chances left of the window, or the column would start too low
  // whenever v.Eerste is above 0.
  for (int k = 0; k < v.Eerste; ++k) som += x.Kans(k);
  for (int k = v.Eerste; k <= v.Laatste; ++k) {
    const int b = (k - v.Eerste) / 21, rij = (k - v.Eerste) % 21 + 2;
    const double kans = x.Kans(k);
    som += kans;
    Cel(t, 6 * b, rij, QString::number(k));
    Cel(t, 6 * b + 1, rij, TabelKans4(kans, sep));
    // Rounding may carry the sum a hair past 1.
    Cel(t, 6 * b + 2, rij, TabelKans4(std::min(som, 1.0), sep));
    Cel(t, 6 * b + 3, rij, TabelKans4(x.NormaleKans(k), sep));
    // Asked for directly rather than summed, so this column needs no start value.
    Cel(t, 6 * b + 4, rij, TabelKans4(x.NormaleKansTot(k), sep));
  }
}

}  // namespace

void ToonVerdelingTabel(Toestand& s, const VergelijkInvoer& in, VergelijkWidgets& w) {
  QTableWidget* t = w.EindTabel;
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  if (!t || !e || e->IsSimulatie()) return;               // only the two comparisons have this table
  const bool hyper = e->Soort == Experiment::BinomHyper;  // each of them is a table of its own
  RichtRasterIn(t, false);
  const int breedte = std::max(0, in.ClientBreedte), hoogte = std::max(0, in.ClientHoogte - in.StatusBalkHoogte);
  t->setGeometry(0, 0, breedte, hoogte);

  const AppelKist kist = AppelKist::Uit(in.SteenWaarde, s.KopVornWaarde, in.PakWaarde);
  const Binomiaal x = Binomiaal::Uit(in.SteenWaarde, s.KopVornWaarde);
  // The divisor is the column count of the two-block table, so columns are about equally wide with
  // one block: at width 1280, (1280 - 4) / 7 = 182 against (1280 - 8) / 7 = 181.
  const int deler = hyper ? 7 : 11;
  // One block holds 21 values, hence the test on 20; the last block has no gap column, giving 4 +
  // 3 or 6 + 5.
  const int kolommen =
      hyper ? (kist.Pakken > 20 ? 7 : 3) : (x.Categorieen().Laatste - x.Categorieen().Eerste > 20 ? 11 : 5);
  MaakLeeg(t, kolommen);
  // 23 rows have 24 grid lines around them: height 1000 gives 976 / 23 = 42.
  const int rijHoogte = std::max(1, (hoogte - 24 * TabelGridLijn) / 23);
  const int kolomBreedte = std::max(1, (breedte - (kolommen + 1) * TabelGridLijn) / deler);

  Canvas& doek = s.TekstBitmap.canvas();
  // Starts again from the label size, so that the shrinking below does not build on that of an
  // earlier showing.
  ZetLabelFont(doek, in.LabelFontPixels);

  const QChar sep = DecimaalTeken();
  if (hyper)
    VulBinomHyper(t, kist, sep);
  else
    VulBinomNormaal(t, x, sep);

  // A sample of the widest text expected in a cell; the font shrinks until it fits, but not below
  // size 1.
  const QString maat = hyper ? QStringLiteral("   0,999999   ") : QStringLiteral(" P(x<=k) ");
  while (doek.TextWidth(maat) > kolomBreedte && doek.Font.Size > 1) --doek.Font.Size;

  t->setFont(RasterFont(doek.Font));
  // A section holds its cell and the grid line after it.
  for (int k = 0; k < kolommen; ++k) t->setColumnWidth(k, kolomBreedte + TabelGridLijn);
  for (int r = 0; r < 23; ++r) t->setRowHeight(r, rijHoogte + TabelGridLijn);
  t->raise();
  t->show();
}

bool TabelButtonClick(Toestand& s, const VergelijkInvoer& in, VergelijkWidgets& w, bool tabelGetoond) {
  // Without the button nothing switches, and the caller gets its own state back.
  if (!w.TabelButton) return tabelGetoond;
  const bool tabel = !tabelGetoond;
  w.TabelButton->setText(TabelKnopTekst(tabel));
  if (tabel)
    ToonVerdelingTabel(s, in, w);
  else if (w.EindTabel)
    w.EindTabel->hide();
  return tabel;
}

// The & makes the next letter the Alt shortcut, so it changes with the caption: H or T.
QString TabelKnopTekst(bool tabelGetoond) {
  return tabelGetoond ? QStringLiteral("&Histogram") : QStringLiteral("&Tabel");
}

}  // namespace vorn
