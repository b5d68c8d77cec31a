// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Instellingen.h"

namespace vorn {

struct Toestand;

// Fills WerkRij[1..aantal] with different whole numbers from 1 to n, in the order drawn,
// or ascending when `gesorteerd`. Cells beyond the n numbers there are become 0, so a
// count above n cannot draw for ever.
void TrekGetallen(Toestand& s, int aantal, int n, bool gesorteerd);

// The crate of the apples experiment on PlaatjeBitmap: walls, captions, every apple in its
// slot and the totals beside it. With `nieuw` the crate is filled afresh, KopVornWaarde
// rotten apples at random places (WerkRij[i] = 1 for a rotten apple, 0 for a sound one);
// otherwise the apples taken out in the last run (cells of 2 and more) are put back.
void TekenKrat(Toestand& s, const Instellingen& inst, bool nieuw);

}  // namespace vorn
