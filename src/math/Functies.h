// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cmath>
#include <cstdint>
#include <functional>

namespace vorn {

// Where the maths reports an error that its result cannot carry; the program shows the text in an
// error box. Without a handler the text goes to the debug output.
using RekenFoutMelder = std::function<void(const QString& tekst)>;
void ZetRekenFoutMelder(RekenFoutMelder melder);

// Round(x): the nearest whole number, halves to even (2.5 → 2, 3.5 → 4).
inline int Rond(double x) { return int(std::nearbyint(x)); }

void Verwissel(std::uint8_t& a, std::uint8_t& b);
void Verwissel(std::uint32_t& a, std::uint32_t& b);
double MaxReal(double a, double b);
double MinReal(double a, double b);
int MaxInt(int a, int b);
int MinInt(int a, int b);
// S without leading and trailing blanks (only ' ' counts).
QString TrimSpaties(const QString& s);
// Base raised to Exponent. A power of 0 exists for a positive exponent (0) and for
// exponent 0 (1); for a negative exponent it does not: the error is reported and 0 returned.
double Macht(double grondtal, double exponent);
// N! as a real; 0 for N < 0.
double Faculteit(int n);
// The binomial coefficient C(N, K) as a real; 1 for K = 0, 0 outside the range.
double NBovenK(int n, int k);
// P(X = K) for X binomial with N trials and success probability P; exact at P = 0 and P = 1.
double BinomPmf(int n, int k, double p);
// Φ((X − Mean) / SD) by Abramowitz and Stegun 26.2.16.
double NormCdf(double x, double gemiddelde, double sd);
// The normal density φ((X − Mean) / SD) / SD.
double NormPdf(double x, double gemiddelde, double sd);

}  // namespace vorn
