// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>
#include <vector>

#include "Instellingen.h"
#include "Kleur.h"

namespace vorn {

class Bitmap;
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
  // The most rotten apples a crate of n may hold; null for the other kinds.
  int (*Grens)(int n) = nullptr;
};

// One line of the introduction on the text side: rows of RegelHoogte, size relative to the base text.
struct IntroRegel {
  const char* Tekst;
  TColor Kleur;
  double Rij;
  double Grootte;
};

// A blue line about a series' settings, which the finish and the end of a series write on the
// text side from its margin: a row of RegelHoogte and a size relative to the base text.
struct InfoRegel {
  QString Tekst;
  double Rij = 0;
  double Grootte = 1;
  bool AlleenKlaar = false;  // only the end of the series writes it, not the finish
};

// A red line of the settings that a lesson's "[tabel]" writes above its table, after the text
// before it or from the margin.
struct LesInstelling {
  QString Tekst;
  bool AanMarge = false;
  double Rij = 0;
};

// What a slow run clears when it starts, and a quick run every tick.
enum class RunWist { Niets, Tekst, Plaatje };

// Where the theory table stands: at the top of the picture side and as wide as the window, at
// the foot of the picture side and as wide as it (Risk, under its chart and cross table), or
// between the two final charts (the apples).
enum class TabelPlek { Boven, OnderInPlaatje, TussenGrafieken };

// What the theory button opens instead of a script: a chooser whose choices run sections of the
// script (poker), or a demonstration that takes a step of its own at every Doorgaan (the normal
// approximation).
enum class DemoSoort { Geen, Keuze, Stappen };

class KansTabel;
struct TabelGegevens;

// The end of a series' one final chart: Diagram1 with a fitted scale on the picture side, below
// the result table of `tabelHoogte` pixels.
void EenEindGrafiek(Toestand& s, int tabelHoogte);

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
  bool MetPechvorn = false;            // PakAantal's label shows q = 1 − p
  int PakMax = 0;                      // the most apples taken from a large crate
  std::span<const IntroRegel> Introductie;
  // The drawing areas TekenVak and TekenVak2 on the work bitmaps as they are sized now.
  void (*ZetTekenVakken)(Toestand& s);
  // Diagram1's categories, captions and scale for a new series (empty for the comparisons);
  // with TweeGrafieken, Diagram2's the same.
  void (*Categorieen)(const Toestand& s, const Instellingen& inst, TDiagram& d);
  bool TweeGrafieken = false;  // a run counts in Diagram2 too: the apples without replacement
  RunWist Wist = RunWist::Niets;
  bool GrafiekOpTekst = false;  // the running chart stands on the text side instead of the picture side
  int VasteMarkering = -1;      // the category a running chart always shows red, or −1

  // ---- A series and its runs
  // What a series draws when it starts (`nieuw`), besides its empty charts, or when it takes an
  // extra batch: Risk's cross table, the lotto heading, the crate of apples; null for nothing.
  void (*Begin)(Toestand& s, const Instellingen& inst, bool nieuw) = nullptr;
  bool GrafiekBijStart = true;    // the empty charts are drawn at the start (the Galton board's wait)
  bool ErbijWistPlaatje = false;  // an extra batch starts on a cleared picture side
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
  // What a switch to the quick speed draws that the quick runs leave as the slow ones left it.
  void (*NaarSnel)(Toestand& s, const Instellingen& inst) = nullptr;
  // What a compact run counts besides its charts (Risk's cross table), and draws with its chart.
  bool (*TelBij)(Toestand& s) = nullptr;
  void (*TekenTelling)(Toestand& s) = nullptr;

  // ---- The accelerated finish and the end of a series
  void (*AfmaakPlaatje)(Toestand& s) = nullptr;  // what the finish draws anew on the picture side
  // The blue lines about the settings; null for none.
  std::vector<InfoRegel> (*Informatie)(const Toestand& s, const Instellingen& inst, const QString& riskItem) = nullptr;
  int KlaarRij = 7;                           // the row of "Klaar !"
  const char* NieuweRuns = "simulaties in.";  // what the end asks more of
  // The final charts on the cleared picture side; null keeps the picture the series left.
  void (*EindGrafieken)(Toestand& s, int tabelHoogte) = EenEindGrafiek;
  // The texts the final charts write beside them, on `doek` (the picture side, or one nobody sees
  // while the series makes its end ready); null for none.
  void (*EindTeksten)(Toestand& s, Bitmap& doek) = nullptr;

  // ---- The theory
  // The theoretical chance of each of Diagram1's categories, from Laag to Hoog, for the
  // settings as they stand (the apples with replacement); empty for the comparisons. Kansen2
  // gives Diagram2's with TweeGrafieken (the apples without replacement).
  std::vector<double> (*Kansen)(const Toestand& s, const Instellingen& inst);
  std::vector<double> (*Kansen2)(const Toestand& s, const Instellingen& inst) = nullptr;
  // The theory table's cells from those chances; null for the comparisons, which have tables of
  // their own.
  void (*VulTabel)(KansTabel& t, const TabelGegevens& g) = nullptr;
  TabelPlek Tabelplek = TabelPlek::Boven;

  // ---- The lessons
  // The lesson section of the theory button, from the value of SteenEdit and the RiskBox item.
  int (*TheorieSectie)(int steen, int riskItem);
  DemoSoort Demo = DemoSoort::Geen;
  // The drawing areas a lesson draws in, where they are not those of a series; null for none.
  void (*ZetLesVakken)(Toestand& s) = nullptr;
  // The settings "[tabel]" writes above its table, from the texts of KopVornEdit and SteenEdit.
  std::vector<LesInstelling> (*TabelKop)(const QString& kop, const QString& steen) = nullptr;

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
