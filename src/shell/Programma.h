// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QApplication;
class QIcon;

namespace vorn {

struct Toestand;
class VornMainForm;
class VornForm;
class HelpScherm;

// When the two windows the main menu opens are built: with it, or once it is on the screen (or a
// window is opened from it before), so that the menu comes up sooner.
enum class Opbouw { Samen, NaMenu };

// The program's three windows, created in order over one shared state.
struct Programma {
  explicit Programma(Toestand& s, Opbouw opbouw = Opbouw::Samen);
  ~Programma();
  // Builds the simulation window and the explanation screen, if they are not yet.
  void BouwVensters();
  std::unique_ptr<VornMainForm> MainForm;
  std::unique_ptr<VornForm> SimulatieVenster;
  std::unique_ptr<HelpScherm> Uitleg;

 private:
  Toestand& s_;
};

// The program's icon at every size the bundle holds; the desktop entry shows the same.
QIcon ProgrammaIcoon();

// The program entry: title, windows, message loop.
int StartProgramma(QApplication& app);

}  // namespace vorn
