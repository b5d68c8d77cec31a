// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

namespace vorn {

// The fixed sizes that more than one layer relies on.
inline constexpr int LottoBallenMax = 41;    // balls in the lotto drum, and check boxes LottoNr
inline constexpr int MaxSerie = 25000;       // extra batches never make a series longer
inline constexpr int KlokLangzaamMs = 1500;  // clock interval of the slow speed
inline constexpr int KlokSnelMs = 100;  // clock interval of the quick speed, the finish and the floor of the slow one
inline constexpr int BeeldMs = 16;      // one frame of a 60 Hz screen: a picture shown more often is never seen

// The slow clock's interval once a series has made `aantalGedaan` runs: a millisecond shorter
// with every run, from 995 ms after the fifth to the quick interval from run 900 on.
inline int LangzaamInterval(int aantalGedaan) { return std::max(KlokSnelMs, 1000 - aantalGedaan); }

}  // namespace vorn
