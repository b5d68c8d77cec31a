// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

#include "Instellingen.h"
#include "Kleur.h"

namespace vorn {

struct Toestand;
struct TDiagram;

// The eleven experiments of the main menu, numbered as SimulatieNr holds them.
enum class Experiment {
  SomOgen = 1,
  Risk,
  Galton,
  Enen,
  Munten,
  Portretten,
  Lotto,
  Poker,
  Appels,
  BinomHyper,
  BinomNormaal,
};
inline constexpr int AantalExperimenten = 11;

// The SteenEdit row of the settings screen; an empty label hides the row.
struct SteenRegel {
  const char* Label = "";
  int Min = 1, Max = 1, Waarde = 1;
  const char* Hint = "";
};

// What KopVornEdit holds: nothing (hidden), a probability, the balls drawn, or the rotten apples.
enum class KopSoort { Geen, Kans, Trekken, Rotte };

struct KopRegel {
  KopSoort Soort = KopSoort::Geen;
  const char* Label = "";
  double Waarde = 0;  // the default of KopVornWaarde
  const char* Hint = "";
};

// One line of the introduction on the text side: rows of RegelHoogte, size relative to the base text.
struct IntroRegel {
  const char* Tekst;
  TColor Kleur;
  double Rij;
  double Grootte;
};

// What a slow run clears when it starts, and a quick run every tick.
enum class RunWist { Niets, Tekst, Plaatje };

// Everything that tells one experiment from another. Code asks this instead of the number.
struct ExperimentBeschrijving {
  Experiment Soort;
  const char* Titel;   // the explanation screen's caption after "Informatie/Theoretische vornen: "
  SteenRegel Steen{};  // a row left out is hidden
  KopRegel Kop{};
  const char* SimAantLabel = nullptr;  // the caption of the number of runs; null for the comparisons
  bool MetRiskBox = false;             // the choice of Ad's and Dik's dice
  bool MetLottoGetallen = false;       // the pupil's numbers (BeeldBox)
  bool MetPakAantal = false;           // apples taken per sample (PakAantal and its label)
  int PakMax = 0;                      // the most apples taken from a large crate
  std::span<const IntroRegel> Introductie;
  // The drawing areas TekenVak and TekenVak2 on the work bitmaps as they are sized now.
  void (*ZetTekenVakken)(Toestand& s);
  // Diagram1's categories, captions and scale for a new series (empty for the comparisons).
  void (*Categorieen)(const Toestand& s, const Instellingen& inst, TDiagram& d);
  RunWist Wist = RunWist::Niets;
  bool GrafiekOpTekst = false;  // the running chart stands on the text side instead of the picture side
  int VasteMarkering = -1;      // the category a running chart always shows red, or −1
  // A run: its draws and the categories they count (into s.Run), made once at its start; then
  // the slow step draws it one phase per tick, the quick step all at once, and the compact run
  // of the finish not at all. Null for the two comparisons, which have no series.
  void (*Trekking)(Toestand& s, const Instellingen& inst) = nullptr;
  void (*Langzaam)(Toestand& s, const Instellingen& inst, KlokStand& klok) = nullptr;
  void (*Snel)(Toestand& s, const Instellingen& inst) = nullptr;
  // Makes the coloured pictures of a run ready when a series starts (the dice's faces and the
  // portraits at their size, and their copies in the colours the runs use), so that its first
  // runs need not; null where there are none to make ready.
  void (*Voorbereiden)(Toestand& s, const Instellingen& inst) = nullptr;
  // The theoretical chance of each of Diagram1's categories, from Laag to Hoog, for the
  // settings as they stand (the apples with replacement); empty for the comparisons.
  std::vector<double> (*Kansen)(const Toestand& s, const Instellingen& inst);
  // The lesson section of the theory button, from the value of SteenEdit and the RiskBox item.
  int (*TheorieSectie)(int steen, int riskItem);

  int Nummer() const { return int(Soort); }
  bool IsSimulatie() const { return Langzaam != nullptr; }
  bool MetKopVorn() const { return Kop.Soort != KopSoort::Geen; }
};

// The description of experiment nr (1 to 11), or null for any other number (the help screens' 0 and −1).
const ExperimentBeschrijving* ZoekExperiment(int nr);
const ExperimentBeschrijving& Beschrijving(Experiment e);

// The experiment SimulatieNr names, or null.
const ExperimentBeschrijving* HuidigExperiment(const Toestand& s);
// The section of the lesson script the theory button runs for experiment nr, from the value of
// SteenEdit and the item index of RiskBox; any other number keeps the value of SteenEdit.
int TheorieSectie(int nr, int steenWaarde, int riskItem);

// True when SimulatieNr is the given experiment.
bool IsExperiment(const Toestand& s, Experiment e);

}  // namespace vorn
