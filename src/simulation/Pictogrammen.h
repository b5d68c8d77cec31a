// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

namespace vorn {

// The simulation window's small pictures, drawn in code at the size they are shown.
QPixmap StartPlaatje(int breedte, int hoogte);  // a green start light with a play sign
QPixmap SlakPlaatje(int zijde);                 // slow: a snail
QPixmap HaasPlaatje(int zijde);                 // quick: a running arrow with speed lines
QPixmap FinishPlaatje(int zijde);               // finish: a chequered flag
QPixmap TheoriePlaatje(int zijde);              // theory: a blackboard with a die and a fraction

}  // namespace vorn
