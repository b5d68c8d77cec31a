// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "KeuzePaneel.h"
#include "Kleur.h"

class QFrame;
class QLabel;
class QObject;
class QPushButton;

namespace vorn {

struct Toestand;

// One of the nine poker results of the chooser: its button and the section of demo8.txt
// that explains it. Both straights share a section.
struct PokerResultaat {
  const char* naam;
  QString tekst;
  int top;
  int tag;
};
const std::array<PokerResultaat, 9>& PokerResultaten();

// One line of the general introduction on the picture side. x is Marge, or the x just after
// the text before (naTekst), or centred.
struct PokerRegel {
  enum class X { Marge, NaTekst, Midden };
  QString tekst;
  TColor kleur;
  X x;
  double rij;
  double grootte;
};
// The lines above the fraction, then those below it.
const std::vector<PokerRegel>& PokerInleiding();
const std::vector<PokerRegel>& PokerSlot();

// The theory of experiment 8: an introduction to counting poker throws and a column of buttons,
// one per result. The explanation screen owns it and runs the chosen section.
class PokerKeuze {
 public:
  // Fills the screen's PokerKeuzePanel with the caption and the nine buttons; it stays hidden.
  PokerKeuze(Toestand& s, QFrame* paneel);

  // A click on any of the nine buttons calls `klik` with it, while `ontvanger` lives.
  void BijKlik(QObject* ontvanger, const std::function<void(const QPushButton*)>& klik);
  // Shows the chooser and draws the introduction on the picture side.
  void PokerUitleg();
  // A choice: the chooser and the introduction give way to a clean picture side. Returns the
  // button's section, which the screen then runs.
  int Kies(const QPushButton* knop);

 private:
  QFrame* PokerKeuzePanel = nullptr;
  QLabel* Label1 = nullptr;
  std::array<QPushButton*, 9> Knoppen{};

  void Schrijf(const PokerRegel& r);

  Toestand& s_;
  KeuzePaneel paneel_;
};

}  // namespace vorn
