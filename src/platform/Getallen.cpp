// SPDX-License-Identifier: GPL-3.0-or-later
#include "Getallen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace vorn {

namespace {

// The most digits an 80-bit real gives; texts never show more.
constexpr int kMaxCijfers = 18;
// The reals of this program carry 11 to 12 significant digits; fixed texts first take the value
// to this many, so that binary noise (0.36015 held as 0.36014999999999991) cannot decide a digit.
constexpr int kBetrouwbareCijfers = 12;

// A value as 0.c1c2c3… × 10^exponent, with no trailing zeros in the digits;
// zero has no digits.
struct Decimaal {
  bool negatief = false;
  std::string cijfers;
  int exponent = 0;
};

// The first 18 significant digits of the exact binary value, as the 80-bit
// conversion the texts were designed with produces them.
Decimaal NaarDecimaal(double waarde) {
  Decimaal d;
  d.negatief = std::signbit(waarde);
  if (waarde == 0) {
    d.negatief = false;
    return d;
  }
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*e", kMaxCijfers - 1, std::fabs(waarde));
  // buffer holds d.ddddddddddddddddde±x
  d.cijfers.push_back(buffer[0]);
  d.cijfers.append(buffer + 2, kMaxCijfers - 1);
  d.exponent = std::atoi(buffer + kMaxCijfers + 2) + 1;
  return d;
}

void SchrapNullen(Decimaal& d) {
  while (!d.cijfers.empty() && d.cijfers.back() == '0') d.cijfers.pop_back();
  if (d.cijfers.empty()) {
    d.negatief = false;
    d.exponent = 0;
  }
}

// Keeps at most `aantal` digits (none when it is zero or less), rounding half away from
// zero on the decimal digits: 0,125 with two decimals is 0,13.
void Rond(Decimaal& d, int aantal) {
  if (aantal < int(d.cijfers.size())) {
    const bool omhoog = aantal >= 0 && d.cijfers[std::size_t(aantal)] >= '5';
    d.cijfers.resize(std::size_t(std::max(aantal, 0)));
    if (omhoog) {
      int i = aantal - 1;
      while (i >= 0 && d.cijfers[std::size_t(i)] == '9') d.cijfers[std::size_t(i--)] = '0';
      if (i >= 0) {
        ++d.cijfers[std::size_t(i)];
      } else {
        d.cijfers.insert(d.cijfers.begin(), '1');
        ++d.exponent;
      }
    }
  }
  SchrapNullen(d);
}

QString Teken(const Decimaal& d) { return d.negatief ? QStringLiteral("-") : QString(); }

// c1,c2c3…E±x, the exponent with at least `exponentCijfers` digits and a sign only when negative.
QString Wetenschappelijk(const Decimaal& d, QChar scheiding, int exponentCijfers) {
  QString s = Teken(d) + QLatin1Char(d.cijfers[0]);
  if (d.cijfers.size() > 1) s += scheiding + QString::fromLatin1(d.cijfers.substr(1));
  const int e = d.exponent - 1;
  s += QLatin1Char('E');
  if (e < 0) s += QLatin1Char('-');
  s += QStringLiteral("%1").arg(std::abs(e), exponentCijfers, 10, QLatin1Char('0'));
  return s;
}

// The digits of d from decimal place `van` (0 is the first after the point) on, `aantal` of them.
QString Cijfers(const Decimaal& d, int van, int aantal) {
  QString s;
  s.reserve(std::max(aantal, 0));
  for (int k = van; k < van + aantal; ++k) {
    const int i = d.exponent + k;  // index into the digits
    s += (i >= 0 && i < int(d.cijfers.size())) ? QLatin1Char(d.cijfers[std::size_t(i)]) : QLatin1Char('0');
  }
  return s;
}

QString GeheelDeel(const Decimaal& d) {
  return d.exponent <= 0 ? QStringLiteral("0") : Cijfers(d, -d.exponent, d.exponent);
}

std::optional<QString> NietEindig(double waarde) {
  if (std::isnan(waarde)) return QStringLiteral("NAN");
  if (std::isinf(waarde)) return waarde < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  return std::nullopt;
}

}  // namespace

QString KortsteVorm(double waarde, QChar scheiding) {
  constexpr int precisie = 15;
  if (auto s = NietEindig(waarde)) return *s;
  Decimaal d = NaarDecimaal(waarde);
  Rond(d, precisie);
  if (d.cijfers.empty()) return QStringLiteral("0");
  // Very large and very small values only fit in scientific notation: 1E20, 1E-5.
  if (d.exponent > precisie || d.exponent < -3) return Wetenschappelijk(d, scheiding, 0);
  QString s = Teken(d) + GeheelDeel(d);
  const int decimalen = int(d.cijfers.size()) - d.exponent;
  if (decimalen > 0) s += scheiding + Cijfers(d, 0, decimalen);
  return s;
}

QString VasteNotatie(double waarde, int decimalen, int precisie, QChar scheiding) {
  if (auto s = NietEindig(waarde)) return *s;
  precisie = std::clamp(precisie, 2, kMaxCijfers);
  decimalen = std::clamp(decimalen, 0, kMaxCijfers);
  Decimaal d = NaarDecimaal(waarde);
  Rond(d, kBetrouwbareCijfers);
  // One rounding, at whichever comes first: the last significant digit or the last decimal.
  // Rounding to the precision first and then to the decimals would turn 0.0217467 into 0,0218.
  Rond(d, std::min(precisie, d.exponent + decimalen));
  // More whole digits than the precision allows cannot be written in fixed notation.
  if (d.exponent > precisie) return Wetenschappelijk(d, scheiding, decimalen);
  QString s = Teken(d) + GeheelDeel(d);
  if (decimalen > 0) s += scheiding + Cijfers(d, 0, decimalen);
  return s;
}

QChar DecimaalTekenVan(const QLocale& locale) {
  if (locale.language() == QLocale::C) return QLatin1Char(',');
  const QString punt = locale.decimalPoint();
  return punt.isEmpty() ? QLatin1Char(',') : punt.at(0);
}

QChar DecimaalTeken() { return DecimaalTekenVan(QLocale::system()); }

}  // namespace vorn
