// SPDX-License-Identifier: GPL-3.0-or-later
#include "Functies.h"

#include <QtGlobal>
#include <cmath>
#include <numbers>
#include <utility>

namespace vorn {

// Intermediate results are kept in long double (the 80-bit extended real on x86), so that the
// last digit the tables show does not depend on rounding in the products.
using Extended = long double;

namespace {
RekenFoutMelder& Melder() {
  static RekenFoutMelder melder;
  return melder;
}
void MeldFout(const QString& tekst) {
  if (Melder())
    Melder()(tekst);
  else
    qWarning("%s", qPrintable(tekst));
}
}  // namespace

void ZetRekenFoutMelder(RekenFoutMelder melder) { Melder() = std::move(melder); }

void Verwissel(std::uint8_t& a, std::uint8_t& b) { std::swap(a, b); }
void Verwissel(std::uint32_t& a, std::uint32_t& b) { std::swap(a, b); }

double MaxReal(double a, double b) { return a > b ? a : b; }
double MinReal(double a, double b) { return a < b ? a : b; }
int MaxInt(int a, int b) { return a > b ? a : b; }
int MinInt(int a, int b) { return a < b ? a : b; }

QString TrimSpaties(const QString& s) {
  qsizetype begin = 0, eind = s.size();
  while (begin < eind && s.at(begin) == QLatin1Char(' ')) ++begin;
  while (eind > begin && s.at(eind - 1) == QLatin1Char(' ')) --eind;
  return s.mid(begin, eind - begin);
}

double Macht(double grondtal, double exponent) {
  if (grondtal == 0) {
    if (exponent > 0) return 0;
    if (exponent == 0) return 1;
    MeldFout(QStringLiteral("Error: Macht van 0 bestaat niet!"));
    return 0;
  }
  const Extended e = exponent;
  if (grondtal < 0 && std::fabs(exponent - std::trunc(exponent)) < 1e-8) {
    const Extended grootte = std::exp(e * std::log(-Extended(grondtal)));
    const bool oneven = std::fmod(std::nearbyint(exponent), 2.0) != 0;
    return double(oneven ? -grootte : grootte);
  }
  // A negative base with a broken exponent has no real power: this gives NaN.
  return double(std::exp(e * std::log(Extended(grondtal))));
}

double Faculteit(int n) {
  if (n < 0) return 0;
  Extended f = 1;
  for (int k = 2; k <= n; ++k) f *= k;
  return double(f);
}

double NBovenK(int n, int k) {
  if (k == 0) return 1;
  if (n < k || k < 0) return 0;
  const int r = MinInt(k, n - k);
  Extended c = 1;
  for (int j = 0; j < r; ++j) {
    c *= Extended(n) - j;
    c /= Extended(r) - j;
  }
  return double(c);
}

double BinomPmf(int n, int k, double p) {
  if (n < 0) return 0;
  if (k == 0) return Macht(1 - p, n);
  if (k == n) return Macht(p, n);
  if (k > n || k < 0) return 0;
  // C(N, K) (1 − P)^(N − K), built up so that no factor gets large.
  Extended q = 1;
  for (int c = 0; c <= n - k - 1; ++c) q = q * (1 - Extended(p)) / (n - k - c) * (n - c);
  return double(Macht(p, k) * q);
}

double NormCdf(double x, double gemiddelde, double sd) {
  const Extended z = (Extended(x) - gemiddelde) / sd;
  // The formula's own constant, a hair above 1/√(2π): the comparison tables' last digits rest on it.
  const Extended d = 0.39894228040636656L * std::exp(-z * z * 0.5L);
  const Extended t = 1 / (1 + 0.33267L * std::fabs(z));
  const Extended staart = d * (0.4361836L * t - 0.1201676L * t * t + 0.937298L * t * t * t);
  return double(z >= 0 ? 1 - staart : staart);
}

double NormPdf(double x, double gemiddelde, double sd) {
  const Extended z = (Extended(x) - gemiddelde) / sd;
  return double(std::exp(-z * z * 0.5L) / std::sqrt(2 * std::numbers::pi_v<Extended>) / sd);
}

}  // namespace vorn
