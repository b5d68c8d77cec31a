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

// The program's three windows, created in order over one shared state.
struct Programma {
  explicit Programma(Toestand& s);
  ~Programma();
  std::unique_ptr<VornMainForm> MainForm;
  std::unique_ptr<VornForm> SimulatieVenster;
  std::unique_ptr<HelpScherm> Uitleg;
};

// The program's icon at every size the bundle holds; the desktop entry shows the same.
QIcon ProgrammaIcoon();

// The program entry: title, windows, message loop.
int StartProgramma(QApplication& app);

}  // namespace vorn
