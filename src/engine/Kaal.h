// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Instellingen.h"

namespace vorn {

struct Toestand;

// What one compact run counts: the category for Diagram1 and, for the apples only, the
// category of the sample without replacement for Diagram2 (otherwise −1).
struct KaleUitkomst {
  int Categorie = -1;
  int Categorie2 = -1;
};

// One whole run of experiment SimulatieNr (1 to 9), drawing nothing and counting nothing: the
// experiment's draw (ExperimentBeschrijving::Trekking), which the slow and the quick form begin
// with too, so a run from the same seed gives the same outcome. Leaves Run, Uitkomst, HoogsteAd,
// HoogsteDik and the work cells of WerkRij as the quick form does (the apples taken stay marked
// until the next run); the caller counts the categories, raises AantalGedaan and, for Risk,
// counts the cross table. Any other SimulatieNr makes no draw and gives {−1, −1}.
KaleUitkomst KaleRun(Toestand& s, const Instellingen& inst);

}  // namespace vorn
