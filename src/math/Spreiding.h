// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The mean and the standard deviation of an outcome that is a number: of the runs of a series,
// from how often each number came out, and of the theory, from the chance of each number.

#include <span>

namespace vorn {

struct Spreiding {
  double Gemiddelde = 0;
  double Sd = 0;
  // A single run has a mean but no spread; its Sd is then 0 and not to be shown.
  bool MetSd = false;
};

// The runs of a series: `aantallen[i]` runs gave the number `getallen[i]`. The mean is
// Σ x·n / N and the standard deviation √(Σ (x − mean)²·n / (N − 1)), as a sample's; it exists
// from two runs on. Without a run both are 0.
Spreiding UitTellingen(std::span<const double> getallen, std::span<const double> aantallen);

// The theory: the number `getallen[i]` comes out with chance `kansen[i]`. E(X) = Σ x·p and
// σ = √(Σ (x − E)²·p).
Spreiding UitKansen(std::span<const double> getallen, std::span<const double> kansen);

}  // namespace vorn
