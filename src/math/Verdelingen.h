// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The distributions behind both comparisons, shared by their charts, their tables, the theory
// tables and the lessons, so that a bar and its table cell can never disagree.

namespace vorn {

// P(i of the R marked among m drawn without replacement from N): C(R, i) / C(N, m) · C(N − R, m − i),
// divided before the second factor so that no product leaves the reals.
double HyperPmf(int N, int R, int m, int i);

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

}  // namespace vorn
