// SPDX-License-Identifier: GPL-3.0-or-later
#include "Verdelingen.h"

#include <algorithm>
#include <cmath>

#include "Functies.h"

namespace vorn {

double HyperPmf(int N, int R, int m, int i) { return NBovenK(R, i) / NBovenK(N, m) * NBovenK(N - R, m - i); }

AppelKist AppelKist::Uit(int appels, double rot, int pakken) {
  AppelKist kist;
  // The settings allow at most 10000 apples; more would take C(N, k) past the reals.
  kist.Appels = std::clamp(appels, 1, 10000);
  const double r = std::isnan(rot) ? 0.0 : std::clamp(rot, 0.0, double(kist.Appels));
  kist.Rot = std::clamp(Rond(r), 0, kist.Appels);
  // 41 categories fill a chart and the two blocks of the table.
  kist.Pakken = std::clamp(pakken, 0, std::min(kist.Appels, 40));
  return kist;
}

double AppelKist::MetTerugleggen(int i) const { return BinomPmf(Pakken, i, double(Rot) / Appels); }

double AppelKist::ZonderTerugleggen(int i) const { return HyperPmf(Appels, Rot, Pakken, i); }

double AppelKist::ZonderTerugleggenProcent(int i) const {
  return NBovenK(Rot, i) * 100 / NBovenK(Appels, Pakken) * NBovenK(Appels - Rot, Pakken - i);
}

Binomiaal Binomiaal::Uit(int n, double p) {
  Binomiaal x;
  x.n = std::clamp(n, 1, 1000);
  x.p = std::isnan(p) ? 0.0 : std::clamp(p, 0.0, 1.0);
  x.E = x.n * x.p;
  x.SD = std::sqrt((1 - x.p) * x.n * x.p);
  return x;
}

Venster Binomiaal::Categorieen() const {
  Venster v;
  v.Eerste = Rond(std::max(0.0, E - 20));
  v.Laatste = std::min(std::max(Rond(E + 20), 40), n);
  return v;
}

double Binomiaal::Kans(int k) const { return BinomPmf(n, k, p); }

double Binomiaal::NormaleKans(int k) const {
  if (Ontaard()) return k == Rond(E) ? 1.0 : 0.0;
  double kans;
  if (k == 0)
    kans = NormCdf(0.5, E, SD);
  else if (k == n)
    kans = 1 - NormCdf(n - 0.5, E, SD);
  else
    kans = NormCdf(k + 0.5, E, SD) - NormCdf(k - 0.5, E, SD);
  // The approximation of Φ is not exactly monotone far out in the tails.
  return std::max(0.0, kans);
}

double Binomiaal::NormaleKansTot(int k) const {
  if (Ontaard()) return k >= Rond(E) ? 1.0 : 0.0;
  return NormCdf(k + 0.5, E, SD);
}

}  // namespace vorn
