// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

#include "Kleur.h"

namespace vorn {

// The numbers behind the demonstration of the normal approximation: X binomial with n trials
// and success probability p, the normal distribution with the same mean μ and standard
// deviation σ, and the boundary k of the three probabilities.
struct NormaalGetallen {
  int n = 1;
  double p = 0;
  double mu = 0;
  double sigma = 0;
  int k = 0;

  // p is pulled into 0 to 1 (a non-number counts as 0), n to at least 1.
  static NormaalGetallen Uit(int n, double p);
  // Without spread (p = 0 or 1) every Φ would divide by zero: there is nothing to approximate.
  bool Ontaard() const { return !(sigma > 0); }
  double Phi(double x) const;
};

// k := Round(μ − σ); below 1 it is Round(μ + σ) instead.
int NormaalGrens(double mu, double sigma);

// The three probabilities, by the kind of demonstration: 1 is P(X ≤ k), 2 P(X = k), 3 P(X ≥ k).
enum class Kansvorm { TotEnMet = 1, Gelijk = 2, Vanaf = 3 };
Kansvorm KansvormVan(int soort);
// The binomial probability of that kind, summed from the single chances.
double BinomialeKans(const NormaalGetallen& g, Kansvorm vorm);
// Its normal approximation with the continuity correction.
double NormaleBenadering(const NormaalGetallen& g, Kansvorm vorm);
// The caption of the chooser's button for that kind, with a blank before the bracket.
QString KnopTekst(Kansvorm vorm, int k);

// How good an approximation is that differs by `verschil`.
QString Oordeel(double verschil);

// The categories of the zoomed chart around k, inside the categories `eerste` to `laatste`
// of the whole chart, never empty.
struct ZoomVenster {
  int Laag = 0;
  int Hoog = 0;
};
ZoomVenster ZoomCategorieen(Kansvorm vorm, int k, int eerste, int laatste);

// The value axis of the zoomed chart for a highest bar of `maxWaarde` percent: Maximum one
// percent above it, grid lines at whole percents, at most six of them.
struct ZoomAs {
  double Maximum = 0.01;
  double Stap = 0.01;
};
ZoomAs ZoomSchaal(int maxWaarde);

// One thing a step draws. Texts go to the text side; hatching and bounds to the zoomed chart.
enum class Doe {
  Tekst,     // tekst in kleur at (x, rij)
  Ongeveer,  // the ≈ sign and tekst in red at (x, rij)
  ZetX,      // TekstX := x
  ZetY,      // TekstY := Round(rij rows)
  Phi,       // Φ in red at (TekstX, TekstY): tekst over noemer, or (tekst) when noemer is empty
  Arceer,    // hatching under the curve from van to tot
  Grenzen,   // the bounds van and tot under the axis
};

// Where on the text side x lies.
enum class Plek {
  Marge,       // M
  HalveMarge,  // M div 2
  DrieMarge,   // 3 M
  TekstX,      // just after the text before
  Rechts,      // so that a number ends near the right edge
  Midden,      // centred
};

struct Actie {
  Doe doe = Doe::Tekst;
  QString tekst;
  QString noemer;
  TColor kleur = clBlack;
  Plek x = Plek::Marge;
  double rij = 0;
  double van = 0;
  double tot = 0;
};

// One step of the demonstration: what it draws and, for the verdict, the new accumulator.
struct NormaalStapInhoud {
  bool bestaat = false;
  std::vector<Actie> acties;
  std::optional<double> accu;
};

// Step `nr` (100 to 110, 200 to 211, 300 to 310) for the numbers g, the binomial probability
// `kans` of the chosen kind and the zoomed chart's categories; a number outside the tables
// gives a step that does not exist.
NormaalStapInhoud NormaalStapVan(int nr, const NormaalGetallen& g, double kans, const ZoomVenster& zoom,
                                 QChar scheiding);

}  // namespace vorn
