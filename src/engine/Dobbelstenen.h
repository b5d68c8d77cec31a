// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vorn {

struct Toestand;

// The poker category (0 to 8) of the face counts of five dice in WerkRij[1..6]:
// 0 poker, 1 carré, 2 grote straat, 3 kleine straat, 4 full house, 5 drie dezelfde,
// 6 twee paar, 7 één paar, 8 rommel.
int PokerKlasse(const Toestand& s);

// The name the poker experiment writes under the dice for a category.
QString PokerNaam(int klasse);

// Counts the Risk battle just made (HoogsteAd, HoogsteDik, both 1 to 6) in RiskTabel and
// in the totals WerkRij[1..6] (Ad) and WerkRij[7..12] (Dik), and writes the changed cells,
// the two totals and AantalGedaan into the cross table on PlaatjeBitmap. Call it after
// AantalGedaan has grown for the run.
void RiskTabelBij(Toestand& s);
// The counting half of RiskTabelBij, writing nothing; false when the run has no highest dice.
bool RiskTel(Toestand& s);
// Writes every counted cell and total of the cross table, as runs of RiskTabelBij would have.
void TekenRiskTabel(Toestand& s);

}  // namespace vorn
