// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include "Canvas.h"

class QTableWidget;

namespace vorn {

// The simulation window's string grids (the theory table and the comparison tables) share one
// look: no headers, scroll bars or edits, fixed section sizes, and cells drawn as a string grid
// draws them. Row 0 is always a fixed row; `vasteKolom` makes column 0 fixed as well.
void RichtRasterIn(QTableWidget* t, bool vasteKolom);

// Cell (column, row), as a string grid counts, is item (row, column).
void ZetRasterCel(QTableWidget* t, int kolom, int rij, const QString& tekst);

// The room left free on each side of a cell's text, in a font of this pixel height.
int CelRand(int fontPixels);

// A table too wide for its area stands in `blokken` blocks of columns, one under the other, each
// repeating the label column 0. The cells keep their columns and rows as filled: RasterTekst and
// RasterRijen read them there, wherever a block shows them.
void VerdeelInBlokken(QTableWidget* t, int blokken);
int RasterBlokken(const QTableWidget& t);
QString RasterTekst(const QTableWidget& t, int kolom, int rij);
// The cells row by row, as filled, their texts without the blanks around them.
QList<QStringList> RasterRijen(const QTableWidget& t);

// The main menu's label font (Arial, black, `pixels` high), in which a grid is fitted.
void ZetLabelFont(Canvas& c, int pixels);

// The grid's font, the canvas font it was fitted in.
QFont RasterFont(const TFont& f);

}  // namespace vorn
