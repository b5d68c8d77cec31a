// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace vorn {

// The program's one random generator: a 32-bit linear congruential generator,
// seed := seed × 134775813 + 1 (mod 2^32).
class Toeval {
 public:
  std::uint32_t Seed = 0;

  // A whole number from 0 to m − 1: the high 32 bits of the new seed times m.
  std::int32_t Random(std::int32_t m) {
    Volgende();
    if (m <= 0) return 0;
    return std::int32_t((std::uint64_t(Seed) * std::uint32_t(m)) >> 32);
  }
  // A real in [0, 1): the new seed divided by 2^32.
  double Random() {
    Volgende();
    return Seed / 4294967296.0;
  }
  // Seeds from the time of day (universal time) in milliseconds.
  void Randomize();

 private:
  void Volgende() { Seed = Seed * 134775813u + 1u; }
};

}  // namespace vorn
