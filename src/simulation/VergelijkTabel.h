// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace vorn {

// The numbers behind both comparisons, shared by their charts and their tables, so that
// a bar and its table cell can never disagree.

// A crate of Appels apples, Rot of them rotten, from which Pakken are taken. Uit pulls any
// input into range (at least 1 apple, 0 to Appels rotten, 0 to the smaller of Appels and 40
// taken), so that C(Appels, Pakken) is never 0 and every category fits a chart.
struct AppelKist {
  int Appels = 1;
  int Rot = 0;
  int Pakken = 0;

  static AppelKist Uit(int appels, double rot, int pakken);
  // P(i rotten) with replacement: binomial with success probability Rot / Appels.
  double MetTerugleggen(int i) const;
  // P(i rotten) without replacement (hypergeometric).
  double ZonderTerugleggen(int i) const;
  // The same in percent, multiplied in the order C(R, i) · 100 / C(N, k) · C(N − R, k − i).
  double ZonderTerugleggenProcent(int i) const;
  // The sample cannot hold more rotten apples than the crate.
  bool KanNiet(int i) const { return i > Rot; }
};

// The categories Eerste to Laatste: about 20 on each side of the mean, at most 41.
struct Venster {
  int Eerste = 0;
  int Laatste = 0;
};

// X binomial with n trials and success probability p, and the normal distribution with
// the same mean E and standard deviation SD, used with a continuity correction of one half.
// At p = 0 or 1 SD is 0 and the normal distribution degenerates to all mass at E.
struct Binomiaal {
  int n = 1;
  double p = 0;
  double E = 0;
  double SD = 0;

  // n is pulled into 1 to 1000 and p into 0 to 1 (a non-number counts as 0).
  static Binomiaal Uit(int n, double p);
  bool Ontaard() const { return SD <= 0; }
  // The density is drawn only while it stays within a sane height above the axis.
  bool KrommeTekenbaar() const { return SD >= 1e-3; }
  Venster Categorieen() const;
  // P(X = k).
  double Kans(int k) const;
  // P(X = k) by the normal distribution: Φ(k + ½) − Φ(k − ½), with the tails below ½ and
  // above n − ½ added to 0 and n. Never negative.
  double NormaleKans(int k) const;
  // P(X ≤ k) by the normal distribution: Φ(k + ½).
  double NormaleKansTot(int k) const;
};

// The parameters written between the two charts of experiment 11, a line a row: the binomial
// ones in blue from row 10, the normal ones in red from row 11. Without spread the red lines
// end with one that says why there is no curve.
struct ParameterTeksten {
  QStringList Blauw;
  QStringList Rood;
};
ParameterTeksten Parameters(const Binomiaal& x, QChar scheiding);

// The end of the value axis for a highest bar of `m` whole percent: Round((m + 5) · 0.1) · 0.1,
// raised by a tenth where the highest value itself (`hoogste`, percent) would stick out.
double AsEinde(int m, double hoogste);

// Table cells: a chance rounded to two significant digits, with six decimals (experiment 10)
// or four (experiment 11).
QString TabelKans6(double kans, QChar scheiding);
QString TabelKans4(double kans, QChar scheiding);

}  // namespace vorn
