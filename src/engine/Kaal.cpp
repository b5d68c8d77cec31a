// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kaal.h"

#include <algorithm>

#include "Dobbelstenen.h"
#include "Experiment.h"
#include "Experimenten.h"
#include "Grenzen.h"
#include "Toestand.h"
#include "Trekken.h"

namespace vorn {

namespace {

int Worp(Toestand& s) { return s.Random(6) + 1; }

std::uint32_t& Cel(Toestand& s, int i) { return s.WerkRij[std::size_t(i)]; }

int Enen(Toestand& s, int n) {
  int enen = 0;
  for (int i = 0; i < n; ++i)
    if (Worp(s) == 1) ++enen;
  return enen;
}

int Successen(Toestand& s, int n, double p) {
  int raak = 0;
  for (int i = 0; i < n; ++i)
    if (s.Random() < p) ++raak;
  return raak;
}

int Risk(Toestand& s, int item) {
  s.HoogsteAd = 0;
  s.HoogsteDik = 0;
  for (int i = 0; i < RiskStenenAd(item); ++i) s.HoogsteAd = std::max(s.HoogsteAd, Worp(s));
  for (int j = 0; j < RiskStenenDik(item); ++j) s.HoogsteDik = std::max(s.HoogsteDik, Worp(s));
  return s.HoogsteAd > s.HoogsteDik ? 0 : 1;
}

// The shuffle draws for every position, the last one included, as the drawn run does.
int PortretRun(Toestand& s, int n) {
  for (int i = 1; i <= n; ++i) Cel(s, i) = std::uint32_t(i);
  int goed = 0;
  for (int i = 1; i <= n; ++i) {
    std::swap(Cel(s, i), Cel(s, s.Random(n - i + 1) + i));
    if (Cel(s, i) == std::uint32_t(i)) ++goed;
  }
  return goed;
}

bool Gekozen(const Instellingen& inst, std::uint32_t b) { return b < inst.LottoGekozen.size() && inst.LottoGekozen[b]; }

int Lotto(Toestand& s, const Instellingen& inst) {
  const int k = LottoTrek(s.KopVornWaarde);
  TrekGetallen(s, k + 1, LottoBallen(inst), false);
  int goed = 0;
  for (int i = 1; i <= k; ++i)
    if (Gekozen(inst, Cel(s, i))) ++goed;
  if (goed == k - 1 && Gekozen(inst, Cel(s, k + 1))) goed = k + 1;
  return goed;
}

int Poker(Toestand& s) {
  std::fill(s.WerkRij.begin() + 1, s.WerkRij.begin() + 7, 0u);
  for (int i = 0; i < 5; ++i) ++Cel(s, Worp(s));
  return PokerKlasse(s);
}

KaleUitkomst AppelRun(Toestand& s, const Instellingen& inst) {
  const int n = Appels(inst), k = AppelsPak(inst);
  for (int r = 1; r <= n; ++r)
    if (Cel(s, r) > 1) Cel(s, r) -= 2;
  KaleUitkomst u{0, 0};
  for (int i = 0; i < k; ++i)
    if (Cel(s, s.Random(n) + 1) % 2 == 1) ++u.Categorie;
  for (int i = 0; i < k; ++i) {
    if (std::none_of(s.WerkRij.begin() + 1, s.WerkRij.begin() + n + 1, [](std::uint32_t c) { return c < 2; })) break;
    int r;
    do r = s.Random(n) + 1;
    while (Cel(s, r) >= 2);
    if (Cel(s, r) % 2 == 1) ++u.Categorie2;
    Cel(s, r) += 2;
  }
  return u;
}

}  // namespace

KaleUitkomst SomOgenKaal(Toestand& s, const Instellingen& inst) {
  KaleUitkomst u{0, -1};
  for (int i = 0; i < SomStenen(inst); ++i) u.Categorie += Worp(s);
  return u;
}
KaleUitkomst RiskKaal(Toestand& s, const Instellingen& inst) { return {Risk(s, inst.RiskItem), -1}; }
KaleUitkomst GaltonKaal(Toestand& s, const Instellingen& inst) {
  return {Successen(s, GaltonRijen(inst), s.KopVornWaarde), -1};
}
KaleUitkomst EnenKaal(Toestand& s, const Instellingen& inst) { return {Enen(s, EnenStenen(inst)), -1}; }
KaleUitkomst MuntenKaal(Toestand& s, const Instellingen& inst) {
  return {Successen(s, Munten(inst), s.KopVornWaarde), -1};
}
KaleUitkomst PortrettenKaal(Toestand& s, const Instellingen& inst) { return {PortretRun(s, Portretten(inst)), -1}; }
KaleUitkomst LottoKaal(Toestand& s, const Instellingen& inst) { return {Lotto(s, inst), -1}; }
KaleUitkomst PokerKaal(Toestand& s, const Instellingen&) { return {Poker(s), -1}; }
KaleUitkomst AppelsKaal(Toestand& s, const Instellingen& inst) { return AppelRun(s, inst); }

KaleUitkomst KaleRun(Toestand& s, const Instellingen& inst) {
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  if (!e || !e->Kaal) return {};
  const KaleUitkomst u = e->Kaal(s, inst);
  // The apples' outcome is the sample without replacement, as the drawn run leaves it.
  s.Uitkomst = u.Categorie2 >= 0 ? u.Categorie2 : u.Categorie;
  return u;
}

}  // namespace vorn
