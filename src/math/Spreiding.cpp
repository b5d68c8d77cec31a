// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spreiding.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

// The weighted mean and the weighted sum of squares about it, in two passes: the squares of
// sums near 100 of 25 000 runs would lose the spread's digits in one.
struct Momenten {
  double gewicht = 0, gemiddelde = 0, kwadraten = 0;
};
Momenten Bereken(std::span<const double> getallen, std::span<const double> gewichten) {
  const std::size_t n = std::min(getallen.size(), gewichten.size());
  Momenten m;
  double som = 0;
  for (std::size_t i = 0; i < n; ++i) {
    m.gewicht += gewichten[i];
    som += getallen[i] * gewichten[i];
  }
  if (m.gewicht <= 0) return {};
  m.gemiddelde = som / m.gewicht;
  for (std::size_t i = 0; i < n; ++i)
    m.kwadraten += (getallen[i] - m.gemiddelde) * (getallen[i] - m.gemiddelde) * gewichten[i];
  return m;
}

}  // namespace

Spreiding UitTellingen(std::span<const double> getallen, std::span<const double> aantallen) {
  const Momenten m = Bereken(getallen, aantallen);
  if (m.gewicht <= 1) return {m.gemiddelde, 0, false};
  return {m.gemiddelde, std::sqrt(m.kwadraten / (m.gewicht - 1)), true};
}

Spreiding UitKansen(std::span<const double> getallen, std::span<const double> kansen) {
  const Momenten m = Bereken(getallen, kansen);
  return {m.gemiddelde, std::sqrt(std::max(0.0, m.kwadraten)), true};
}

}  // namespace vorn
