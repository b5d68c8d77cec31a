// SPDX-License-Identifier: GPL-3.0-or-later
#include "TheorieDemonstraties.h"

#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include "Getallen.h"
#include "KeuzePaneel.h"
#include "Toestand.h"

namespace vorn {

PokerDemonstratie::PokerDemonstratie(HelpScherm& scherm) : scherm_(scherm), keuze_(scherm.S(), scherm.PokerKeuzePanel) {
  for (QPushButton* knop : keuze_.Knoppen)
    QObject::connect(knop, &QPushButton::clicked, &ontvanger_, [this, knop] { PokerButtonClick(knop); });
}

void PokerDemonstratie::Begin() {
  keuze_.PokerUitleg();
  scherm_.FormPaint();
}

void PokerDemonstratie::PokerButtonClick(const QPushButton* knop) {
  keuze_.Kies(knop);
  scherm_.BeginSectie();
}

NormaalDemonstratie::NormaalDemonstratie(HelpScherm& scherm)
    : scherm_(scherm), demo_(scherm.S(), scherm.NormaalKeuzePanel) {
  for (QPushButton* knop : {demo_.NormaalButton1, demo_.NormaalButton2, demo_.NormaalButton3})
    QObject::connect(knop, &QPushButton::clicked, &ontvanger_, [this, knop] { NormaalButtonClick(knop); });
}

void NormaalDemonstratie::Begin() {
  if (!demo_.NormaalUitleg(scherm_.Gegevens().SteenWaarde, DecimaalTeken()))
    scherm_.ZetStatus(QStringLiteral("Geen demonstratie bij SD = 0"));
  scherm_.FormPaint();
}

bool NormaalDemonstratie::Doorgaan() {
  NormaalStap();
  return true;
}

void NormaalDemonstratie::NormaalButtonClick(const QPushButton* knop) {
  const int stap = demo_.NormaalButtonClick(KnopTag(knop));
  QPushButton* doorgaan = scherm_.ContinueButton;
  doorgaan->setProperty("Tag", stap);
  scherm_.FormPaint();
  doorgaan->show();
  doorgaan->setFocus();
}

void NormaalDemonstratie::NormaalStap() {
  QPushButton* doorgaan = scherm_.ContinueButton;
  const int nr = doorgaan->property("Tag").toInt();
  if (!demo_.NormaalStap(nr)) doorgaan->hide();
  if (doorgaan->isHidden()) {
    scherm_.EindButtonClick();
    return;
  }
  doorgaan->setProperty("Tag", nr + 1);
  scherm_.FormPaint();
}

}  // namespace vorn
