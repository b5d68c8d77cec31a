// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tekenstijl.h"

#include <cmath>

namespace vorn {

// Converts font sizes between points and pixels, rounding to whole numbers.
int TFont::PixelHoogte() const { return int(std::lround(Size * 96.0 / 72.0)); }

// Rounding can shift a height: 14 pixels stores 11 points, read back as 15.
void TFont::ZetPixelHoogte(int pixels) { Size = int(std::lround(pixels * 72.0 / 96.0)); }

}  // namespace vorn
