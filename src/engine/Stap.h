// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Instellingen.h"

namespace vorn {

struct Toestand;

// One tick of the running series: the slow form makes one phase of a run, the quick
// form a whole run. Neither touches the screen or the series flags; the slow form asks
// for a clock interval in klok.Interval.
void StapLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok);
void StapSnel(Toestand& s, const Instellingen& inst, KlokStand& klok);

}  // namespace vorn
