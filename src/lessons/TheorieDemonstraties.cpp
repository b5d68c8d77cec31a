// SPDX-License-Identifier: GPL-3.0-or-later
#include "TheorieDemonstraties.h"

#include <QLabel>
#include <QPushButton>

#include "Getallen.h"
#include "KeuzePaneel.h"
#include "Toestand.h"

namespace vorn {

// Ties the two choosers to the explanation screen. A click on a poker button selects a section and
// lets the screen run it. The normal demonstration counts its own steps instead: a click sets
// stap_, and each Doorgaan draws one step until the demonstration has none left.
PokerDemonstratie::PokerDemonstratie(HelpScherm& scherm)
    : scherm_(scherm), keuze_(scherm.S(), scherm.KeuzePanel(DemoSoort::Keuze)) {
  keuze_.BijKlik(&ontvanger_, [this](const QPushButton* knop) { PokerButtonClick(knop); });
}

void PokerDemonstratie::Begin() {
  keuze_.PokerUitleg();
  scherm_.FormPaint();
}

void PokerDemonstratie::PokerButtonClick(const QPushButton* knop) {
  scherm_.KiesSectie(keuze_.Kies(knop));
  scherm_.BeginSectie();
}

NormaalDemonstratie::NormaalDemonstratie(HelpScherm& scherm)
    : scherm_(scherm), demo_(scherm.S(), scherm.KeuzePanel(DemoSoort::Stappen)) {
  demo_.BijKlik(&ontvanger_, [this](const QPushButton* knop) { NormaalButtonClick(knop); });
}

void NormaalDemonstratie::Begin() {
  stap_ = 0;
  // False means there is no spread to approximate with; the status line then says so, and the
  // screen is repainted either way.
  if (!demo_.NormaalUitleg(scherm_.Gegevens().SteenWaarde, DecimaalTeken()))
    scherm_.ZetStatus(QStringLiteral("Geen demonstratie bij SD = 0"));
  scherm_.FormPaint();
}

bool NormaalDemonstratie::Doorgaan() {
  NormaalStap();
  return true;
}

void NormaalDemonstratie::NormaalButtonClick(const QPushButton* knop) {
  stap_ = demo_.NormaalButtonClick(KnopTag(knop));
  scherm_.KiesSectie(demo_.Soort());
  scherm_.FormPaint();
  scherm_.ToonDoorgaan();
}

void NormaalDemonstratie::NormaalStap() {
  if (!demo_.NormaalStap(stap_)) {
    scherm_.VerbergDoorgaan();
    scherm_.EindButtonClick();
    return;
  }
  // Counted only after the step was drawn, so stap_ names the next one: a press at 104 leaves 105.
  ++stap_;
  scherm_.FormPaint();
}

}  // namespace vorn
