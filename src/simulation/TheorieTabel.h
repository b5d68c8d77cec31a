// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include "Diagram.h"
#include "Toestand.h"

class QTableWidget;

namespace vorn {

// What the table needs of the simulation window besides the shared state.
struct TabelOmgeving {
  int SteenWaarde = 0;         // SteenEdit: dice, pin rows, coins, portraits, lotto numbers, apples
  int RiskItem = 0;            // item index of RiskBox
  int PakWaarde = 0;           // PakAantal: apples taken
  QRect Plaatje;               // the picture side's paint box, in window coordinates
  int VensterBreedte = 0;      // width of the simulation window
  int LabelFontPixels = 17;    // the main menu's label font height, as scaled to the screen
  bool EindGrafieken = false;  // the end of a series: the apples' final charts stand above and below
};

// The line Qt draws at the right and bottom edge of every cell. A Qt section holds
// its cell and that line, so columnWidth() and rowHeight() are one more than the cell.
inline constexpr int TabelGridLijn = 1;

// Fills the grid with the theoretical chances of the current experiment (SimulatieNr 1 to 9)
// and, after a series, the relative frequencies of `diagram` (and of Diagram2 for the apples);
// fits fonts and columns, sets size and place and shows it. Cell (column, row) is item (row, column).
// Leaves the font of TekstBitmap at the fitted size.
void VulTheorieTabel(Toestand& s, QTableWidget* tabel, const TDiagram& diagram, const TabelOmgeving& omgeving);

// The lesson's "[tabel]": the grid is moved to end Marge pixels above `onder`, which the
// explanation screen gives as the picture side's bottom frame line or the status bar, the higher.
void ZetTabelBoven(const Toestand& s, QTableWidget* tabel, int onder);

}  // namespace vorn
