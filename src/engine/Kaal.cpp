// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kaal.h"

#include "Experiment.h"
#include "Toestand.h"

namespace vorn {

KaleUitkomst KaleRun(Toestand& s, const Instellingen& inst) {
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  if (!e || !e->Trekking) return {};
  e->Trekking(s, inst);
  // The apples' outcome is the sample without replacement, as the drawn run leaves it.
  s.Uitkomst = s.Run.Categorie2 >= 0 ? s.Run.Categorie2 : s.Run.Categorie;
  return {s.Run.Categorie, s.Run.Categorie2};
}

}  // namespace vorn
