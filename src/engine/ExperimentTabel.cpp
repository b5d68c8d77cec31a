// SPDX-License-Identifier: GPL-3.0-or-later
// The theory tables: every chance they show is one of the experiment's descriptor, so that the
// table, the theory marks on the charts, E(X) and σ(X) and a lesson's "[tabel]" never disagree.
#include "ExperimentTabel.h"

#include <algorithm>
#include <array>

#include "Diagram.h"
#include "Experiment.h"
#include "Functies.h"
#include "Getallen.h"
#include "Grenzen.h"
#include "Toestand.h"

namespace vorn {

void KansTabel::ZetAfmeting(int kolommen, int rijen) {
  kolommen_ = std::max(0, kolommen);
  cellen_.resize(std::size_t(std::max(0, rijen)));
  for (std::vector<QString>& rij : cellen_) rij.resize(std::size_t(kolommen_));
}

void KansTabel::Zet(int kolom, int rij, const QString& tekst) {
  if (rij >= 0 && rij < Rijen() && kolom >= 0 && kolom < kolommen_)
    cellen_[std::size_t(rij)][std::size_t(kolom)] = tekst;
}

QString KansTabel::Cel(int kolom, int rij) const {
  if (rij < 0 || rij >= Rijen() || kolom < 0 || kolom >= kolommen_) return QString();
  return cellen_[std::size_t(rij)][std::size_t(kolom)];
}

namespace {

QString F4(double v) { return VasteNotatie(v, 4, 4, DecimaalTeken()); }
QString F6(double v) { return VasteNotatie(v, 6, 6, DecimaalTeken()); }
// The chances the tables always write with a decimal comma, whatever the pupil's separator.
QString VastF4(double v) { return VasteNotatie(v, 4, 4, QLatin1Char(',')); }
QString Heel(int i) { return QString::number(i); }

double Kans(const std::vector<double>& kansen, int i) {
  return i >= 0 && i < int(kansen.size()) ? kansen[std::size_t(i)] : 0.0;
}

// A relative frequency; with no run counted (a lesson's table before any series) it stays empty.
QString Frequentie(const TDiagram& d, int index, int aantalGedaan) {
  if (aantalGedaan == 0 || index < 0 || index >= MaxCategorieen) return QString();
  return QStringLiteral(" ") + F4(d.Waarden[std::size_t(index)] / aantalGedaan);
}

// After a series, its relative frequencies under the theory.
void MetSimulatie(KansTabel& t, const TabelGegevens& g) {
  if (g.s.SerieGestart == 0) return;
  const int kolommen = t.Kolommen();
  t.ZetAfmeting(kolommen, 3);
  t.Zet(0, 1, QStringLiteral("Theorie"));
  t.Zet(0, 2, QStringLiteral("Simul."));
  for (int c = 1; c < kolommen; ++c) t.Zet(c, 2, Frequentie(g.runs, c - 1, g.s.AantalGedaan));
  t.SimulatieRij = 2;
}

// Galton board (bins numbered from 1) and coins (heads counted from 0). At p = 0 and p = 1
// the one certain outcome shows " 1 " and the rest " 0 ".
void VulZekerOfBinomiaal(KansTabel& t, const TabelGegevens& g, const QString& kop, int eersteNummer) {
  const int n = g.inst.SteenWaarde;
  const double p = g.s.KopVornWaarde;
  t.ZetAfmeting(n + 2, 2);
  t.Zet(0, 0, kop);
  for (int i = 0; i <= n; ++i) {
    t.Zet(i + 1, 0, QStringLiteral(" %1 ").arg(i + eersteNummer));
    QString kans;
    if ((i == 0 && p == 0) || (i == n && p == 1))
      kans = QStringLiteral(" 1 ");
    else if (p == 0 || p == 1)
      kans = QStringLiteral(" 0 ");
    else
      kans = QStringLiteral(" ") + F4(Kans(g.Kansen, i));
    t.Zet(i + 1, 1, kans);
  }
  MetSimulatie(t, g);
}

// One column for each number 0 to n, its chance in four decimals.
void VulGetallen(KansTabel& t, const TabelGegevens& g, const QString& kop) {
  const int n = g.inst.SteenWaarde;
  t.ZetAfmeting(n + 2, 2);
  t.Zet(0, 0, kop);
  for (int i = 0; i <= n; ++i) {
    t.Zet(i + 1, 0, QStringLiteral(" %1 ").arg(i));
    t.Zet(i + 1, 1, QStringLiteral(" ") + F4(Kans(g.Kansen, i)));
  }
  MetSimulatie(t, g);
}

}  // namespace

KansTabel KansTabelVan(const Toestand& s, const Instellingen& inst, const TDiagram& runs) {
  KansTabel t;
  t.ZetAfmeting(1, 2);
  t.Zet(0, 1, QStringLiteral(" Vorn"));
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  if (!e || !e->VulTabel) {
    MetSimulatie(t, TabelGegevens{s, inst, runs, {}, {}});
    return t;
  }
  TabelGegevens g{s, inst, runs, e->Kansen(s, inst), {}};
  if (e->Kansen2) g.Kansen2 = e->Kansen2(s, inst);
  e->VulTabel(t, g);
  return t;
}

void VulSomTabel(KansTabel& t, const TabelGegevens& g) {
  const int n = g.inst.SteenWaarde;
  t.Zet(0, 0, QStringLiteral(" Som"));
  // n dice give the 5n + 1 sums n to 6n; only 1 to 3 dice are offered, and only they get chances.
  t.ZetAfmeting(std::max(2, 5 * n + 2), 2);
  if (n >= 1 && n <= 3) {
    // Two dice follow the pupil's decimal separator; one and three dice keep the comma.
    for (std::size_t j = 0; j < g.Kansen.size(); ++j)
      t.Zet(int(j) + 1, 1, QStringLiteral(" ") + (n == 2 ? F4(g.Kansen[j]) : VastF4(g.Kansen[j])) + QLatin1Char(' '));
  }
  for (int c = 1; c < t.Kolommen(); ++c) t.Zet(c, 0, Heel(n + c - 1));
  MetSimulatie(t, g);
}

void VulRiskTabel(KansTabel& t, const TabelGegevens& g) {
  const int item = g.inst.RiskItem;
  t.ZetAfmeting(3, 2);
  t.Zet(0, 0, QStringLiteral(" Winnaar"));
  if (item >= 0 && item <= 2) {
    auto Stenen = [](int n) { return n == 1 ? QStringLiteral("1 steen") : QStringLiteral("%1 stenen").arg(n); };
    t.Zet(1, 0, QStringLiteral(" Ad (%1)").arg(Stenen(RiskStenenAd(item))));
    t.Zet(2, 0, QStringLiteral(" Dik (%1)").arg(Stenen(RiskStenenDik(item))));
    t.Zet(1, 1, QStringLiteral(" ") + VastF4(Kans(g.Kansen, 0)) + QLatin1Char(' '));
    t.Zet(2, 1, QStringLiteral(" ") + VastF4(Kans(g.Kansen, 1)) + QLatin1Char(' '));
  }
  MetSimulatie(t, g);
}

void VulGaltonTabel(KansTabel& t, const TabelGegevens& g) { VulZekerOfBinomiaal(t, g, QStringLiteral(" Bakje "), 1); }

void VulEnenTabel(KansTabel& t, const TabelGegevens& g) { VulGetallen(t, g, QStringLiteral(" Enen ")); }

void VulMuntenTabel(KansTabel& t, const TabelGegevens& g) { VulZekerOfBinomiaal(t, g, QStringLiteral(" Kop "), 0); }

// i of n portraits right: C(n, i) ways to choose them, times the derangements of the others.
void VulPortrettenTabel(KansTabel& t, const TabelGegevens& g) { VulGetallen(t, g, QStringLiteral(" Goed ")); }

// k numbers on a ticket out of a drum of N, plus an extra ball for the second prize: 0 to k − 2
// right, k − 1 right without the extra ball, then the first and the second prize, which are rare
// and shown in six decimals.
void VulLottoTabel(KansTabel& t, const TabelGegevens& g) {
  const int k = Rond(g.s.KopVornWaarde);
  t.ZetAfmeting(std::max(1, k + 3), 2);
  t.Zet(0, 0, QStringLiteral(" Goed "));
  if (k >= 1) {
    for (int i = 0; i < k; ++i) t.Zet(i + 1, 0, QStringLiteral(" %1 ").arg(i));
    t.Zet(k + 1, 0, QStringLiteral("1e prijs"));
    t.Zet(k + 2, 0, QStringLiteral("2e prijs"));
    for (int i = 0; i <= k + 1; ++i)
      t.Zet(i + 1, 1, QStringLiteral(" ") + (i < k ? F4(Kans(g.Kansen, i)) : F6(Kans(g.Kansen, i))));
  }
  MetSimulatie(t, g);
  const int gedaan = g.s.AantalGedaan;
  if (g.s.SerieGestart != 0 && gedaan != 0 && k >= 1 && k + 1 < MaxCategorieen)
    for (int c : {k + 1, k + 2}) t.Zet(c, 2, QStringLiteral(" ") + F6(g.runs.Waarden[std::size_t(c - 1)] / gedaan));
}

void VulPokerTabel(KansTabel& t, const TabelGegevens& g) {
  static const std::array<const char*, 9> namen = {"Poker", "Carré",  "Gr.Str", "Kl.Str", "FullH",
                                                   "3-tal", "2 paar", "1 paar", "Rommel"};
  t.ZetAfmeting(10, 2);
  t.Zet(0, 0, QStringLiteral("Resultaat"));
  for (int c = 1; c <= 9; ++c) {
    t.Zet(c, 0, QString::fromUtf8(namen[std::size_t(c - 1)]));
    t.Zet(c, 1, QStringLiteral(" ") + VastF4(Kans(g.Kansen, c - 1)));
  }
  MetSimulatie(t, g);
}

// m apples taken with replacement (binomial, Diagram1) and without (hypergeometric, Diagram2),
// each above the relative frequencies of its runs.
void VulAppelsTabel(KansTabel& t, const TabelGegevens& g) {
  const int m = g.inst.PakWaarde;
  t.ZetAfmeting(std::max(0, m) + 2, 5);
  t.Zet(0, 0, QStringLiteral("Rot"));
  for (int i = 0; i <= m; ++i) {
    t.Zet(i + 1, 0, QStringLiteral(" %1").arg(i));
    t.Zet(i + 1, 1, QStringLiteral(" ") + F4(Kans(g.Kansen, i)));
    t.Zet(i + 1, 2, Frequentie(g.runs, i, g.s.AantalGedaan));
    t.Zet(i + 1, 3, QStringLiteral(" ") + F4(Kans(g.Kansen2, i)));
    t.Zet(i + 1, 4, Frequentie(g.s.Diagram2, i, g.s.AantalGedaan));
  }
  t.Zet(0, 1, QStringLiteral("(M)Theorie"));
  t.Zet(0, 2, QStringLiteral("(M)Simul."));
  t.Zet(0, 3, QStringLiteral("(Z)Theorie"));
  t.Zet(0, 4, QStringLiteral("(Z)Simul."));
}

}  // namespace vorn
