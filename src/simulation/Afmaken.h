// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>

#include "Cellen.h"
#include "ExperimentTeksten.h"
#include "Instellingen.h"
#include "Toestand.h"

namespace vorn {

// What the accelerated finish and the end of a series do to the simulation window's screen.
struct SerieScherm {
  std::function<void()> ToonTekst;                // TekstBitmap onto the paint box Tekst
  std::function<void()> ToonPlaatje;              // PlaatjeBitmap onto the paint box Plaatje
  std::function<void(const QString&)> ZetStatus;  // the status line
  std::function<void()> VerwerkBerichten;         // let the message loop handle what is pending
};

// The finish reads its clocks once every KlokElk runs: a compact run takes about a microsecond
// and a read of the clock a tenth of that, so with two reads a run the clock was a twentieth of a
// finish. A frame or a millisecond late by a few dozen microseconds is not seen.
inline constexpr int KlokElk = 32;
// How often the finish has read a clock so far.
int AfmaakKlokGelezen();

// Lets the message loop run after a run of the finish only once a millisecond has passed since it
// last ran, and after the last run: a run takes about a microsecond, handling events far longer.
class BerichtenPauze {
 public:
  explicit BerichtenPauze(std::function<void()> verwerk);
  void NaRun(bool laatste);

 private:
  static constexpr qint64 PauzeNs = 1'000'000;
  std::function<void()> verwerk_;
  QElapsedTimer sinds_;
  int runs_ = 0;  // since the clock was last read
};

// The blue lines about the settings that the experiment gives, as the finish writes them, or with
// `klaar` the end of a series, which adds those only it writes (the lotto's, the apples'); on
// TekstBitmap or on `doek`.
void SchrijfSerieInformatie(Toestand& s, const Instellingen& inst, const QString& riskItem, bool klaar = false,
                            Bitmap* doek = nullptr);

// One run of the accelerated finish: draw, count, and after every tenth run (when `tekenen`
// allows it) and after the last one the chart again, handed to the screen. Returns whether
// the chart was drawn.
bool AfmaakRun(Toestand& s, const Instellingen& inst, const SerieScherm& scherm, bool tekenen = true);

// The loop of the accelerated finish: recount the runs from the chart, then runs until the series
// is complete or Afmaken is cleared (Einde), letting the message loop run in between so that Einde
// and the close box are heard. A finish that lasts beyond a frame shows "Even afmaken !" and the
// series' settings with its first new chart.
void AfmaakLus(Toestand& s, const Instellingen& inst, const QString& riskItem, const SerieScherm& scherm);

// The closing texts of a series ("Klaar !", the settings, the request for new runs) on TekstBitmap,
// or on `doek`. Returns the text row just below the last of them.
double SchrijfKlaarTeksten(Toestand& s, const Instellingen& inst, const QString& riskItem, Bitmap* doek = nullptr);

// The final charts on PlaatjeBitmap, with a fitted scale, as the experiment draws them; the table
// (`tabelHoogte` high) stands above. EindTop (Cellen.h) fits the scale.
void TekenEindGrafieken(Toestand& s, int tabelHoogte);

}  // namespace vorn
