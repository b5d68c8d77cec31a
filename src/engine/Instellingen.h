// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

#include "Grenswaarden.h"

namespace vorn {

// What the experiments read of the simulation window's settings, afresh at every tick.
struct Instellingen {
  int SteenWaarde = 1;   // SteenEdit: dice, rows, coins, portraits, lotto balls or apples in the crate
  int RiskItem = 0;      // RiskBox: 0 Ad 2 – Dik 1, 1 Ad 3 – Dik 1, 2 Ad 3 – Dik 2
  int PakWaarde = 2;     // PakAantal: apples taken per sample
  QString KopVornTekst;  // KopVornEdit as it stands, for the run headings
  std::array<bool, LottoBallenMax + 1> LottoGekozen{};  // LottoNr[1..LottoBallenMax] checked
};

// The slow form's phase counter (the clock's Tag) and the clock interval the step asks for.
struct KlokStand {
  int Tag = 0;
  int Interval = KlokLangzaamMs;
};

}  // namespace vorn
