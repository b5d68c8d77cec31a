// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kansen.h"

#include <algorithm>
#include <cmath>

#include "Functies.h"

namespace vorn {

std::vector<double> SomKansen(int stenen) {
  if (stenen < 1) return {};
  // Ways to throw each sum, one die at a time; exact in doubles for any count the program offers.
  std::vector<double> wijzen{1};
  for (int d = 0; d < stenen; ++d) {
    std::vector<double> verder(wijzen.size() + 5, 0.0);
    for (std::size_t s = 0; s < wijzen.size(); ++s)
      for (std::size_t oog = 0; oog < 6; ++oog) verder[s + oog] += wijzen[s];
    wijzen = std::move(verder);
  }
  const double worpen = std::pow(6.0, stenen);
  for (double& w : wijzen) w /= worpen;
  return wijzen;
}

double RiskKansAd(int stenenAd, int stenenDik) {
  // Dik's highest die is d with chance (d^b − (d − 1)^b) / 6^b; Ad then loses when all his dice show d or less.
  double verlies = 0;
  for (int d = 1; d <= 6; ++d) {
    const double hoogsteDik = (std::pow(d, stenenDik) - std::pow(d - 1, stenenDik)) / std::pow(6.0, stenenDik);
    verlies += hoogsteDik * std::pow(d / 6.0, stenenAd);
  }
  return 1 - verlies;
}

double Wanorde(int n) {
  if (n < 0) return 0;
  double d = 1;
  for (int j = 1; j <= n; ++j) d = j * d + (j % 2 ? -1 : 1);
  return d;
}

double PortretKans(int n, int goed) { return NBovenK(n, goed) * Wanorde(n - goed) / Faculteit(n); }

LottoKansen Lotto(int N, int k) {
  LottoKansen l;
  if (k < 1) return l;
  const double trekkingen = NBovenK(N, k);
  for (int i = 0; i <= k; ++i) l.Goed.push_back(NBovenK(k, i) / trekkingen * NBovenK(N - k, k - i));
  // Of the tickets with k − 1 right, the extra ball is the missing number in 1 of the N − k cases.
  l.TweedePrijs = N > k ? NBovenK(k, k - 1) * NBovenK(N - k, 1) / trekkingen / (N - k) : 0.0;
  l.BijnaZonderExtra = (N - k - 1) * l.TweedePrijs;
  return l;
}

namespace {

// The class of a throw from how often each face shows (aantal[0] ones … aantal[5] sixes).
int PokerKlasseVan(const std::array<int, 6>& aantal) {
  const int meest = *std::max_element(aantal.begin(), aantal.end());
  const auto paren = std::count(aantal.begin(), aantal.end(), 2);
  if (meest == 5) return 0;
  if (meest == 4) return 1;
  if (meest == 3) return paren == 1 ? 4 : 5;
  if (meest == 2) return paren == 2 ? 6 : 7;
  if (aantal[0] == 0) return 2;
  if (aantal[5] == 0) return 3;
  return 8;
}

}  // namespace

std::array<double, PokerKlassen> PokerKansen() {
  // Every one of the 6^5 throws, counted by class.
  std::array<int, PokerKlassen> keer{};
  constexpr int worpen = 6 * 6 * 6 * 6 * 6;
  for (int w = 0; w < worpen; ++w) {
    std::array<int, 6> aantal{};
    for (int rest = w, d = 0; d < 5; ++d, rest /= 6) ++aantal[std::size_t(rest % 6)];
    ++keer[std::size_t(PokerKlasseVan(aantal))];
  }
  std::array<double, PokerKlassen> kansen{};
  for (std::size_t k = 0; k < kansen.size(); ++k) kansen[k] = double(keer[k]) / worpen;
  return kansen;
}

}  // namespace vorn
