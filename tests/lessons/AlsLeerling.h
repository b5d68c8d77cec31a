// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A lesson opened as a pupil opens it: from the main menu or the simulation window, with the
// settings from which the theory button picks a section.

#include <QString>

#include "MainFormDelen.h"
#include "Modaal.h"
#include "Programma.h"
#include "VornForm.h"
#include "VornFormDelen.h"
#include "VornMainForm.h"

namespace vorn::proef {

// The button of the poker chooser that runs a section of demo8.
inline const char* PokerKnop(int sectie) {
  static const char* knoppen[] = {"",
                                  "PokerButton",
                                  "CarreButton",
                                  "GrStraatButton",
                                  "",
                                  "FullHouseButton",
                                  "DrieTalButton",
                                  "TweePaarButton",
                                  "EenPaarButton",
                                  "RommelButton"};
  return knoppen[sectie];
}

// Sets the simulation window so that its theory button picks `sectie`.
inline void KiesSectie(VornForm& f, int nr, int sectie) {
  if (nr == 2)
    RiskBox(f)->ZetItemIndex(sectie - 1);
  else if (nr == 3 || nr == 4 || nr == 5)
    SteenEdit(f)->setValue(sectie == 4 ? 6 : sectie);  // four or more: any larger count runs section 4
  else if (nr == 6)
    SteenEdit(f)->setValue(sectie == 5 ? 8 : sectie);
  else if (nr == 1)
    SteenEdit(f)->setValue(sectie);
}

// Opens lesson `nr` as a pupil does: 0 by the main menu's help button, any other from its
// simulation window, by the help button (section −1) or the theory button set to `sectie`; the
// window is closed by Einde when the lesson is over. What went wrong with the window's visit, or
// nothing.
inline QString OpenAlsLeerling(Programma& p, int nr, int sectie) {
  if (nr == 0) {
    HelpButton(*p.MainForm)->click();
    return {};
  }
  VornForm& f = *p.SimulatieVenster;
  Modaal venster(
      &f,
      [&] {
        if (sectie < 0) {
          HelpButton(f)->click();
        } else {
          KiesSectie(f, nr, sectie);
          TheorieButton(f)->click();
        }
      },
      [&] { EindButton(f)->click(); });
  Button(*p.MainForm, nr)->click();
  return venster.Gelukt() ? QString() : QString::fromUtf8(venster.Melding());
}

}  // namespace vorn::proef
