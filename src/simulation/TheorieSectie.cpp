// SPDX-License-Identifier: GPL-3.0-or-later
#include "TheorieSectie.h"

#include <algorithm>

namespace vorn {

// Caps steenWaarde at 4 for experiments 3 to 5 and at 5 for 6, so 7 becomes 4 or 5; unlisted
// numbers pass it through.
int TheorieSectie(int nr, int steenWaarde, int riskItem) {
  switch (nr) {
    case 2:
      return riskItem + 1;
    case 3:
    case 4:
    case 5:
      return std::min(steenWaarde, 4);
    case 6:
      return steenWaarde > 4 ? 5 : steenWaarde;
    case 7:
    case 9:
    case 10:
      return 1;
    case 8:
    case 11:
      return 0;
    default:
      return steenWaarde;
  }
}

}  // namespace vorn
