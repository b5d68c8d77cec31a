// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

#include "Canvas.h"
#include "Diagram.h"
#include "Grenswaarden.h"
#include "Kleur.h"
#include "Run.h"
#include "Toeval.h"

namespace vorn {

// The state the three windows and the experiment engine share. Created once by the
// program entry (or by a test) and handed to everyone by reference.
// Flags are ints: −1 is yes, 0 is no.
struct Toestand {
  // Screen, scale and layout
  int SchermBreedte = 0;
  int SchermHoogte = 0;
  double Schaal = 1.0;
  int Marge = 8;
  int RegelHoogte = 16;
  // The base text size (points) of all scaled text: the simulation window's status-bar font.
  int BasisTekstGrootte = 12;
  // The base text size at 640 × 480, and how far each work bitmap has grown from its width there
  // (0 until the simulation window has laid them out). Text, margins and columns on a side grow
  // by its factor, so a line that fits at 640 × 480 fits at every size.
  int OntwerpTekstGrootte = 10;
  double TekstGroei = 0.0;
  double PlaatjeGroei = 0.0;

  // Library, bitmaps and colours
  bool ResLib = false;
  TColor OudeKnopKleur = 0;
  Bitmap VornPlaatje;
  Bitmap HulpBitmap;
  Bitmap PlaatjeBitmap;
  Bitmap TekstBitmap;
  // The explanation screen's background colour, the brush that scaled text leaves behind.
  TColor HelpKleur = clBtnFace;

  // Experiment choice and settings
  int SimulatieNr = 0;
  QString SimulatieTitel;
  double KopVornWaarde = 0.0;
  // The teacher's switch: the theoretical chances as red marks on the growing charts. It lasts
  // for the program's run and starts off.
  bool TheorieInGrafiek = false;
  // The teacher's other switch: the course of one category's relative frequency in place of the
  // bar charts of a series. It lasts for the program's run and starts off.
  bool VerloopTonen = false;

  // Series and run control
  int AantalGevraagd = 0;
  int AantalGedaan = 0;
  int SnelModus = 0;
  int SnelheidWissel = 0;
  int Afmaken = 0;
  int SerieGestart = 0;

  // Outcome of the current run
  TRun Run;
  int Uitkomst = 0;
  int HoogsteAd = 0;
  int HoogsteDik = 0;

  // Drawing areas, tables and charts
  TRect TekenVak;
  TRect TekenVak2;
  std::array<TColor, 11> Kleuren{};
  TDiagram Diagram1;
  TDiagram Diagram2;
  std::array<std::uint32_t, 101> WerkRij{};  // indexed 1 to 100
  // Risk runs per pair of highest dice: RiskTabel[Ad][Dik], both 1 to 6.
  std::array<std::array<int, 7>, 7> RiskTabel{};
  int GaltonHoogte = 0;
  std::array<std::array<std::uint8_t, 16>, 16> GaltonRooster{};
  int TekstX = 0;

  // The scale the windows' contents were fitted with: the smaller of the width and height
  // ratios. Schaal is the width ratio alone, so on a wide screen it overstates every size
  // taken from the paint boxes. Without a known screen it is Schaal.
  double InhoudSchaal() const { return SchermHoogte <= 0 ? Schaal : std::min(Schaal, SchermHoogte / 480.0); }

  Toeval Generator;
  int Random(int m) { return Generator.Random(m); }
  double Random() { return Generator.Random(); }
};

}  // namespace vorn
