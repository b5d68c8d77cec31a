// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "HelpScherm.h"
#include "NormaalDemo.h"
#include "PokerKeuze.h"

class QPushButton;

namespace vorn {

// The poker theory on the explanation screen: the chooser, and a choice running its section.
class PokerDemonstratie : public Demonstratie {
 public:
  explicit PokerDemonstratie(HelpScherm& scherm);
  void Begin() override;
  // A result was chosen: its section of the script runs step by step.
  void PokerButtonClick(const QPushButton* knop);
  PokerKeuze& Keuze() { return keuze_; }

 private:
  HelpScherm& scherm_;
  PokerKeuze keuze_;
  // The buttons outlive a demonstration that the screen replaces; their clicks reach it
  // only while it lives.
  QObject ontvanger_;
};

// The normal approximation on the explanation screen: the chooser, the first picture, and a
// step of the demonstration for every press of Doorgaan.
class NormaalDemonstratie : public Demonstratie {
 public:
  explicit NormaalDemonstratie(HelpScherm& scherm);
  void Begin() override;
  bool Doorgaan() override;
  int Stap() const override { return stap_; }
  void NormaalButtonClick(const QPushButton* knop);
  // The step in Stap(); after the last one Doorgaan disappears, and the press after that ends
  // the demonstration.
  void NormaalStap();
  NormaalDemo& Demo() { return demo_; }

 private:
  HelpScherm& scherm_;
  NormaalDemo demo_;
  // The step the next press of Doorgaan carries out: 100 times the kind plus the steps done.
  int stap_ = 0;
  QObject ontvanger_;
};

}  // namespace vorn
