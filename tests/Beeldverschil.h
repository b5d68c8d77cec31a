// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How far two pictures of one size lie apart, as the drawing tests compare them.

#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace vorn::proef {

// The largest difference in any channel between two pictures of one size.
inline int GrootsteVerschil(const QImage& a, const QImage& b) {
  int grootste = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      grootste = std::max(
          {grootste, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    }
  return grootste;
}

}  // namespace vorn::proef
