// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Toestand.h"

class QPushButton;
class QTableWidget;
class QWidget;

namespace vorn {

// What the two comparisons (experiments 10 and 11) read of the simulation window besides
// the shared state. The settings themselves are KopVornWaarde (rotten apples, or p) and
// these two spin edits.
struct VergelijkInvoer {
  int SteenWaarde = 0;    // SteenEdit: apples in the crate (10), trials n (11)
  int PakWaarde = 0;      // PakAantal: apples taken (10)
  int ClientBreedte = 0;  // the window's client area, which the table covers
  int ClientHoogte = 0;   //   down to the status bar
  int StatusBalkHoogte = 0;
  int LabelFontPixels = 17;  // the main menu's label font height, as scaled to the screen
};

// The widgets of the simulation window that the comparisons show, hide or fill.
// Every pointer may be null (the explanation screen's demonstration has none of them).
struct VergelijkWidgets {
  QWidget* KeuzePanel = nullptr;
  QTableWidget* EindTabel = nullptr;
  QPushButton* TabelButton = nullptr;
};

// Experiment 10's Start: the binomial (Diagram1) and hypergeometric (Diagram2) chances of
// 0 to k rotten apples in whole percents, drawn above each other on PlaatjeBitmap with their
// captions; shows TabelButton. Inputs out of range are pulled in (k at most N and 40).
void VergelijkBinomHyper(Toestand& s, const VergelijkInvoer& in, VergelijkWidgets& w);

// Experiment 11's Start (volledig true): the binomial chances (Diagram1) with the fitting normal
// density over them and, below, the normal chances with continuity correction (Diagram2),
// with the parameters between them; shows TabelButton. With volledig false (the explanation
// screen) only the upper chart and the texts are drawn. At p = 0 or 1 the normal distribution
// degenerates to all mass at n·p: no curve is drawn and the texts say so.
void VergelijkBinomNormaal(Toestand& s, const VergelijkInvoer& in, VergelijkWidgets& w, bool volledig);

// Fills EindTabel with the table of experiment 10 or 11 (SimulatieNr), fits its font and
// shows it over the client area above the status bar.
void ToonVerdelingTabel(Toestand& s, const VergelijkInvoer& in, VergelijkWidgets& w);

// TabelButton's click: with the charts shown it shows the table and TabelButton reads
// "&Histogram"; with the table shown it hides the table, showing the charts that stayed on
// PlaatjeBitmap, and TabelButton reads "&Tabel". Returns whether the table is shown now.
bool TabelButtonClick(Toestand& s, const VergelijkInvoer& in, VergelijkWidgets& w, bool tabelGetoond);
// TabelButton's caption: what a click shows.
QString TabelKnopTekst(bool tabelGetoond);

}  // namespace vorn
