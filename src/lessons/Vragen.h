// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "Kleur.h"

namespace vorn {

// A question the program judges: the experiment, the number of its "[invoer]" line, the
// expected whole number and the two verdicts. A verdict follows the echo of the answer on
// the same line, or stands at the margin on row Rij (in red, normal size).
struct BekendeVraag {
  int Experiment = 0;
  int Nummer = 0;
  int Antwoord = 0;
  QString Goed;
  QString Fout;
  bool AanMarge = false;
  double Rij = 0.0;
  TColor GoedKleur = clBlack;
  TColor FoutKleur = clBlack;
};

const std::vector<BekendeVraag>& BekendeVragen();
// The question of experiment `experiment` with line number `nummer`; null when it is not judged.
const BekendeVraag* ZoekVraag(int experiment, int nummer);

}  // namespace vorn
