// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

#include "Functies.h"
#include "Instellingen.h"

namespace vorn {

// How much a run of each experiment uses, kept within what the work row, the lattice, the
// colour table and the run's draws hold, so that a setting out of range never reads past them.
// A run's draw and its drawing share these.
inline int SomStenen(const Instellingen& i) { return std::clamp(i.SteenWaarde, 1, 3); }
inline int GaltonRijen(const Instellingen& i) { return std::clamp(i.SteenWaarde, 1, 15); }
inline int EnenStenen(const Instellingen& i) { return std::clamp(i.SteenWaarde, 1, 16); }
inline int Munten(const Instellingen& i) { return std::clamp(i.SteenWaarde, 1, 100); }
inline int Portretten(const Instellingen& i) { return std::clamp(i.SteenWaarde, 1, 10); }
inline int LottoBallen(const Instellingen& i) { return std::clamp(i.SteenWaarde, 1, 41); }
inline int LottoTrek(double kopVorn) { return std::clamp(Rond(kopVorn), 1, 40); }
inline int Appels(const Instellingen& i) { return std::clamp(i.SteenWaarde, 1, 100); }
inline int AppelsPak(const Instellingen& i) { return std::clamp(i.PakWaarde, 1, 10); }

// The dice of Ad and Dik for a RiskBox item: 0 gives 2 against 1, 1 gives 3 against 1, 2 gives 3 against 2.
inline int RiskStenenAd(int item) { return item == 0 ? 2 : 3; }
inline int RiskStenenDik(int item) { return item == 2 ? 2 : 1; }

}  // namespace vorn
