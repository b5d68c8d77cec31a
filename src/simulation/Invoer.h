// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace vorn {

// What a pupil typed, read as a real: blanks around it are allowed and either ',' or '.' serves as
// the decimal mark, so a value typed with the other separator still counts. Empty when it is no number.
std::optional<double> LeesReeel(const QString& tekst);

// What a pupil typed, read as a whole number. A number too large for an int is held at ±10^9,
// so that it is clamped like any other large value. Empty when it is no whole number.
std::optional<int> LeesGeheel(const QString& tekst);

}  // namespace vorn
