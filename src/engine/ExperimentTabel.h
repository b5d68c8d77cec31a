// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "Instellingen.h"

namespace vorn {

struct Toestand;
struct TDiagram;

// The theory table of an experiment as its cells read, before a grid shows it: column 0 holds
// the labels and row 0 the outcomes; the rows below hold the theoretical chances of the
// experiment's descriptor and, after a series, the relative frequencies of its runs.
class KansTabel {
 public:
  int Kolommen() const { return kolommen_; }
  int Rijen() const { return int(cellen_.size()); }
  // As a grid does: cells beyond the new size go, new cells are empty.
  void ZetAfmeting(int kolommen, int rijen);
  // A cell outside the table is not written.
  void Zet(int kolom, int rij, const QString& tekst);
  QString Cel(int kolom, int rij) const;
  // The row of the runs' relative frequencies under the theory, which the grid labels
  // "Simulatie" where that word fits; −1 where there is none (before a series, or the apples,
  // whose table holds the runs of each way of taking in rows of their own).
  int SimulatieRij = -1;

 private:
  int kolommen_ = 0;
  std::vector<std::vector<QString>> cellen_;  // [rij][kolom]
};

// What an experiment's table is made of: the settings, the series so far (`runs` is the chart
// whose counts give the relative frequencies, Diagram1) and the chances of its descriptor.
struct TabelGegevens {
  const Toestand& s;
  const Instellingen& inst;
  const TDiagram& runs;
  std::vector<double> Kansen;
  std::vector<double> Kansen2;
};

// The table of SimulatieNr's experiment for these settings; for an experiment without one (the
// comparisons) or any other number only its labels.
KansTabel KansTabelVan(const Toestand& s, const Instellingen& inst, const TDiagram& runs);

// The tables of the nine series.
void VulSomTabel(KansTabel& t, const TabelGegevens& g);
void VulRiskTabel(KansTabel& t, const TabelGegevens& g);
void VulGaltonTabel(KansTabel& t, const TabelGegevens& g);
void VulEnenTabel(KansTabel& t, const TabelGegevens& g);
void VulMuntenTabel(KansTabel& t, const TabelGegevens& g);
void VulPortrettenTabel(KansTabel& t, const TabelGegevens& g);
void VulLottoTabel(KansTabel& t, const TabelGegevens& g);
void VulPokerTabel(KansTabel& t, const TabelGegevens& g);
void VulAppelsTabel(KansTabel& t, const TabelGegevens& g);

}  // namespace vorn
