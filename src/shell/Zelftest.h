// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vorn {

struct Programma;

// With the environment variable VORN_ZELFTEST set, the program writes what it found to standard
// output once its main menu is up, and ends; messages go to standard error instead of a box.
// The test of the installed tree starts it that way.
bool ZelftestGevraagd();
QString ZelftestVerslag(const Programma& programma);

}  // namespace vorn
