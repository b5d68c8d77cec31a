// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace vorn {

// Keeps `nieuw` as the last of at most `hoogstens` kept things, the oldest giving way, and
// returns it where it is kept.
template <class T>
T& BewaarLaatste(std::vector<T>& lijst, T nieuw, std::size_t hoogstens) {
  if (lijst.size() >= hoogstens) lijst.erase(lijst.begin());
  lijst.push_back(std::move(nieuw));
  return lijst.back();
}

}  // namespace vorn
