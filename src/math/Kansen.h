// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exact chances of the experiments' outcomes, as the theory tables and the lessons show them.
// The binomial experiments (Galton board, ones, coins) use BinomPmf and the apples HyperPmf.

#include <array>
#include <vector>

namespace vorn {

// P(the eyes of `stenen` dice add up to stenen + j), j = 0 to 5 · stenen; empty below one die.
std::vector<double> SomKansen(int stenen);

// Risk: P(the highest of Ad's `stenenAd` dice beats the highest of Dik's `stenenDik`);
// a tie goes to Dik.
double RiskKansAd(int stenenAd, int stenenDik);

// The derangements of n things: the orders in which none is in its own place (1 for n = 0).
double Wanorde(int n);
// P(exactly `goed` of n portraits get the right name): C(n, goed) · D(n − goed) / n!.
double PortretKans(int n, int goed);

// Lotto: a ticket of k numbers against k drawn from N, and one extra ball for the second prize.
struct LottoKansen {
  std::vector<double> Goed;     // P(i right), i = 0 to k; Goed[k] is the first prize
  double TweedePrijs = 0;       // k − 1 right and the extra ball is the missing number
  double BijnaZonderExtra = 0;  // k − 1 right without the extra ball
};
LottoKansen Lotto(int N, int k);

// Poker dice, five dice, in the order of the engine's classes: five alike, four alike, large
// straight (2 to 6), small straight (1 to 5), full house, three alike, two pairs, one pair, rest.
inline constexpr int PokerKlassen = 9;
std::array<double, PokerKlassen> PokerKansen();

}  // namespace vorn
