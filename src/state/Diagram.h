// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace vorn {

inline constexpr int MaxCategorieen = 51;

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

  int Aantal() const { return Hoog - Laag + 1; }
  // The value and label of category i (Laag ≤ i ≤ Hoog).
  double& Waarde(int i) { return Waarden[std::size_t(i - Laag)]; }
  double Waarde(int i) const { return Waarden[std::size_t(i - Laag)]; }
  QString& Naam(int i) { return Namen[std::size_t(i - Laag)]; }
  const QString& Naam(int i) const { return Namen[std::size_t(i - Laag)]; }
};

}  // namespace vorn
