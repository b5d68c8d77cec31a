// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "Functies.h"

namespace vorn::teken {

// Trunc: the fraction dropped, towards zero. Round is vorn::Rond (halves to even).
inline int Trunc(double x) { return int(std::trunc(x)); }

}  // namespace vorn::teken
