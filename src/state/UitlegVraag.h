// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vorn {

// What the explanation screen is opened for. The window that opens it says it in one value;
// the screen keeps it while it is open and leaves nothing behind in the shared state.
struct UitlegVraag {
  enum class Soort {
    Informatie,  // the program's information panel, no lesson
    Hulp,        // what happens on the screen: section 0, the lesson ending at line 100
    Theorie,     // the theory: one section of the script, or the experiment's chooser
  };
  Soort Wat = Soort::Informatie;
  // The experiment as SimulatieNr holds it: −1 the information, 0 the general help, 1 to 11.
  int Experiment = -1;
  // The section a theory runs (the hundreds of its line numbers); 0 opens the chooser of an
  // experiment that has one. Help runs section 0 whatever this says (−1).
  int Sectie = -1;
  QString Titel;
  // The main menu's general help keeps Einde hidden while its lesson runs.
  bool MetEinde = true;

  static UitlegVraag Informatie(QString titel) { return {Soort::Informatie, -1, -1, std::move(titel), true}; }
  static UitlegVraag Hulp(int experiment, QString titel, bool metEinde = true) {
    return {Soort::Hulp, experiment, -1, std::move(titel), metEinde};
  }
  static UitlegVraag Theorie(int experiment, int sectie, QString titel) {
    return {Soort::Theorie, experiment, sectie, std::move(titel), true};
  }
  bool IsHulp() const { return Wat == Soort::Hulp; }
};

}  // namespace vorn
