// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace vorn {

inline constexpr int MaxCategorieen = 51;

// The course of one category through a series: its count after every run, so that its relative
// frequency can be drawn against the number of runs. Four bytes a run: 25 000 runs take 100 kB.
struct TVerloop {
  int Categorie = -1;                   // the category followed; below the chart's Laag none is
  double Vorn = 0;                      // its theoretical chance
  QString Naam;                         // what it is called: the chart's caption and the category's label
  QString RunNaam;                      // what the runs are called on the run axis
  std::vector<std::int32_t> Tellingen;  // Tellingen[r − 1]: its count after run r

  int Runs() const { return int(Tellingen.size()); }
  // Its relative frequency after run r, 1 ≤ r ≤ Runs().
  double Waarde(int run) const { return double(Tellingen[std::size_t(run - 1)]) / run; }
};

// The description of one bar chart. Element 0 of Waarden and Namen belongs to
// category Laag; there is room for 51 categories.
struct TDiagram {
  double Maximum = 1.0;  // far end of the value axis, as a fraction (1 = 100 %)
  double Stap = 0.1;     // distance between grid lines, same unit
  std::int32_t Hoog = 0;
  std::int32_t Laag = 0;
  std::int32_t Tussenruimte = 0;  // gap between bars in design pixels
  bool Procent = false;
  bool Liggend = false;
  bool Absoluut = false;
  std::array<double, MaxCategorieen> Waarden{};
  std::array<QString, MaxCategorieen> Namen{};
  QString AsNaam;
  QString WaardeNaam;
  // The theoretical chance of each category (a fraction, like Maximum), drawn as a red mark
  // over its bar while TheorieTonen is set.
  std::array<double, MaxCategorieen> Theorie{};
  bool TheorieTonen = false;
  // The number each category stands for (the sum, the bin, how many right), for the mean and
  // spread of the runs; MetGetallen is false where the outcome is no number (Risk, poker).
  // With the theory marks the chart shows E(X) and the mean of its runs on the category axis.
  std::array<double, MaxCategorieen> Getallen{};
  bool MetGetallen = false;
  TVerloop Verloop;

  int Aantal() const { return Hoog - Laag + 1; }
  // The value and label of category i (Laag ≤ i ≤ Hoog).
  double& Waarde(int i) { return Waarden[std::size_t(i - Laag)]; }
  double Waarde(int i) const { return Waarden[std::size_t(i - Laag)]; }
  QString& Naam(int i) { return Namen[std::size_t(i - Laag)]; }
  const QString& Naam(int i) const { return Namen[std::size_t(i - Laag)]; }
};

}  // namespace vorn
