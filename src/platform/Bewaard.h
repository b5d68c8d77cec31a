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

// What the kept things take together, by `bytes` of each.
template <class T, class Bytes>
long long SamenBytes(const std::vector<T>& lijst, Bytes bytes) {
  long long samen = 0;
  for (const T& t : lijst) samen += bytes(t);
  return samen;
}

// Keeps `nieuw` as the one above does, the oldest also giving way while the kept things'
// `bytes` together, `nieuw`'s included, exceed `budget`.
template <class T, class Bytes>
T& BewaarLaatste(std::vector<T>& lijst, T nieuw, std::size_t hoogstens, long long budget, Bytes bytes) {
  long long samen = bytes(nieuw) + SamenBytes(lijst, bytes);
  while (!lijst.empty() && (lijst.size() >= hoogstens || samen > budget)) {
    samen -= bytes(lijst.front());
    lijst.erase(lijst.begin());
  }
  lijst.push_back(std::move(nieuw));
  return lijst.back();
}

}  // namespace vorn
