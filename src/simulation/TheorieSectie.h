// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vorn {

// The section of the lesson script the theory button runs for experiment nr, from the value of
// SteenEdit and the item index of RiskBox. Experiments 8 and 11 get 0: their theory starts with
// a chooser instead.
int TheorieSectie(int nr, int steenWaarde, int riskItem);

}  // namespace vorn
