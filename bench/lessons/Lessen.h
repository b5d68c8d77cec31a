// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <set>
#include <vector>

#include "Bronnen.h"
#include "HelpScherm.h"
#include "LesBestand.h"
#include "LesRegel.h"
#include "Programma.h"
#include "Toestand.h"
#include "VornForm.h"
#include "VornMainForm.h"

namespace vorn {

// The theory sections a script holds: the hundreds of its line numbers from 1 on, up to its
// "[end]".
inline std::vector<int> LesSecties(int nr) {
  std::set<int> secties;
  const std::optional<LesInhoud> inhoud = LeesLesBestand(VindDataBestand(LesBestandNaam(nr)));
  if (!inhoud) return {};
  LesRegel velden;
  for (const QString& regel : inhoud->Regels) {
    LeesRegel(regel, u'.', velden);
    if (velden.Commando == u"[end]") break;  // numbered 999 or so, but no section
    int nummer = 0;
    if (LeesHeelGetal(velden.Nummer, nummer) && nummer >= 100) secties.insert(nummer / 100);
  }
  return {secties.begin(), secties.end()};
}

// Lets the message loop run a frame, as it does between two presses of a pupil.
inline void WachtEenFrame() {
  QElapsedTimer klok;
  klok.start();
  while (klok.elapsed() < 17) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Takes one step of a lesson, Doorgaan pressed or the wait passed, and may time it.
using StapMeter = std::function<void(const std::function<void()>& stap)>;

// One lesson, opened as the simulation window's help (sectie −1) or theory button opens it, or
// for experiment 0 as the main menu's help, run to its end; `meet` takes each step.
inline void LoopLes(Programma& p, Toestand& s, int nr, int sectie, const StapMeter& meet) {
  s.SimulatieNr = nr;
  s.SimulatieTitel = QStringLiteral("Simulatie");
  VornForm& f = *p.SimulatieVenster;
  HelpScherm& h = *p.Uitleg;
  if (nr > 0) {
    f.show();
    f.FormActivate();
    // The settings from which the theory button picks this section.
    auto* steen = f.findChild<QSpinBox*>(QStringLiteral("SteenEdit"));
    if (sectie > 0 && (nr == 1 || nr == 3 || nr == 4 || nr == 5 || nr == 6))
      steen->setValue(nr == 6 && sectie == 5 ? 8 : (sectie == 4 && nr != 6 ? 6 : sectie));
  } else {
    p.MainForm->show();
  }
  // The main menu's help keeps Einde hidden.
  h.ZetVraag(sectie < 0 ? UitlegVraag::Hulp(nr, QString(), nr != 0) : UitlegVraag::Theorie(nr, sectie, QString()));
  auto* invoer = h.findChild<QLineEdit*>(QStringLiteral("InvoerVeld"));
  auto* wacht = h.findChild<QTimer*>(QStringLiteral("WaitTimer"));
  h.show();
  WachtEenFrame();
  for (int stap = 0; stap < 400 && h.isVisible(); ++stap) {
    if (h.VraagOpen()) invoer->setText(QStringLiteral("7"));
    meet([&h, wacht] {
      if (wacht->isActive())
        h.WaitTimerTimer();
      else
        h.ContinueButtonClick();
    });
    WachtEenFrame();
  }
  h.hide();
  f.accept();  // Einde: the visit ends
}

// Every lesson the program opens: the help of each experiment and each theory section its script
// holds. The theory of the normal approximation is a demonstration of its own, not a script.
inline void LoopAlleLessen(Programma& p, Toestand& s, const StapMeter& meet) {
  for (int nr = 0; nr <= 11; ++nr) {
    LoopLes(p, s, nr, -1, meet);
    if (nr != 0 && nr != 11)
      for (int sectie : LesSecties(nr)) LoopLes(p, s, nr, sectie, meet);
  }
}

}  // namespace vorn
