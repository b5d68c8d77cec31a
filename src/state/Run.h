// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace vorn {

// One run of an experiment as it came out, before any of it is drawn: its random draws in the
// order they were made and the categories they count. The slow, the quick and the compact run all
// begin with the experiment's one draw (ExperimentBeschrijving::Trekking), so that from the same
// seed they count the same. The draws are die faces, 1 or 0 for a turn to the right or to the left
// and for heads or tails, or the crate slots of the apples taken (those with replacement first,
// then those without, 0 where the crate had none left); the order of the portraits, the lotto
// balls and the poker dice's face counts stay in WerkRij, where the steps and the crate read them.
struct TRun {
  static constexpr int MaxTrekkingen = 100;  // the most coins; every other run draws fewer
  std::array<int, MaxTrekkingen> Trekkingen{};
  int Aantal = 0;
  int Categorie = -1;   // counted in Diagram1
  int Categorie2 = -1;  // counted in Diagram2: the apples without replacement; otherwise −1

  void Begin() {
    Aantal = 0;
    Categorie = Categorie2 = -1;
  }
  // Keeps a draw and gives it back.
  int Trek(int waarde) {
    if (Aantal < MaxTrekkingen) Trekkingen[std::size_t(Aantal++)] = waarde;
    return waarde;
  }
  // Draw i of this run, 0 where it made fewer.
  int operator[](int i) const { return i >= 0 && i < Aantal ? Trekkingen[std::size_t(i)] : 0; }
};

}  // namespace vorn
