// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vorn {

// The fixed sizes that more than one layer relies on.
inline constexpr int LottoBallenMax = 41;    // balls in the lotto drum, and check boxes LottoNr
inline constexpr int MaxSerie = 25000;       // extra batches never make a series longer
inline constexpr int KlokLangzaamMs = 1500;  // clock interval of the slow speed
inline constexpr int KlokSnelMs = 100;  // clock interval of the quick speed, the finish and the floor of the slow one

}  // namespace vorn
