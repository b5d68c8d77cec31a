// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include "Canvas.h"

class QTableWidget;

namespace vorn {

// The simulation window's string grids (the theory table and the comparison tables) share one
// look: no headers, scroll bars or edits, fixed section sizes, and cells drawn as a string grid
// draws them. Row 0 is always a fixed row; `vasteKolom` makes column 0 fixed as well.
void RichtRasterIn(QTableWidget* t, bool vasteKolom);

// Cell (column, row), as a string grid counts, is item (row, column).
void ZetRasterCel(QTableWidget* t, int kolom, int rij, const QString& tekst);

// The main menu's label font (Arial, black, `pixels` high), in which a grid is fitted.
void ZetLabelFont(Canvas& c, int pixels);

// The grid's font, the canvas font it was fitted in.
QFont RasterFont(const TFont& f);

}  // namespace vorn
