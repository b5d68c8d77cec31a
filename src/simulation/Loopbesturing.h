// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTimer>
#include <functional>

#include "Instellingen.h"

namespace vorn {

struct Toestand;

// The clock a series runs on: the simulation window's timer, or a test's hand-driven one.
class RunKlok {
 public:
  virtual ~RunKlok() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool Loopt() const = 0;
  virtual int Interval() const = 0;
  virtual void ZetInterval(int ms) = 0;
};

// RunKlok on a QTimer.
class TimerKlok : public RunKlok {
 public:
  explicit TimerKlok(QTimer& timer) : timer_(timer) {}
  void Start() override { timer_.start(); }
  void Stop() override { timer_.stop(); }
  bool Loopt() const override { return timer_.isActive(); }
  int Interval() const override { return timer_.interval(); }
  void ZetInterval(int ms) override { timer_.setInterval(ms); }

 private:
  QTimer& timer_;
};

// The states of a series as the pupil sees them.
enum class RunStand {
  Instellingen,  // the settings screen, no series running
  Langzaam,
  Snel,
  WisselWacht,  // a change of speed waits for the end of the run
  AfmaakWacht,  // the accelerated finish waits for the end of the run
  Afmaken,      // the accelerated finish runs, without the clock
  Compleet,     // all runs done; more can be asked for
};

// What the run control has the window do. Every hook may be left empty.
struct RunVenster {
  std::function<void(KlokStand&)> Stap;         // one tick of the experiment: slow or quick
  std::function<void()> Toon;                   // the work bitmaps onto the paint boxes
  std::function<void()> VersneldAfmaken;        // the finish loop, the clock already stopped
  std::function<void()> SerieKlaar;             // the end of the series
  std::function<void(bool snel)> ToonSnelheid;  // the radio buttons and the speed buttons
  std::function<void(const QString&)> ZetStatus;
  std::function<void()> NaWissel;  // after a pending change of speed was carried out
};

// Run control of the simulation window: the clock and its interval, the two speeds and the
// switch between them, the request to finish quickly, and the size of extra batches. It keeps
// the flags of the shared state (SnelModus, SnelheidWissel, Afmaken) and knows no widgets.
class Loopbesturing {
 public:
  Loopbesturing(Toestand& s, RunKlok& klok, RunVenster venster);

  // The clock's tick: a pending speed change or finish between two runs, else one step;
  // the last run stops the clock and ends the series.
  void Tik();
  // The speed at once (Snel: yes = quick); the slow interval shortens as the series grows.
  void ZetSnelheid(bool snel);
  // The speed buttons in the status bar: in the state Complete they change the speed at once.
  void VraagLangzaam();
  void VraagSnel();
  // The finish button: the next tick between runs starts the accelerated finish.
  void VraagAfmaken();
  // The number of runs asked for after an extra batch of `erbij`, never beyond MaxSerie.
  int MetErbij(int erbij) const;
  // Starts the clock at a run's first phase.
  void StartKlok();

  // The state Complete: all runs of the series done and the panel that asks for more shown,
  // until an extra batch starts or the settings screen returns.
  void ZetCompleet(bool compleet) { compleet_ = compleet; }
  bool Compleet() const { return compleet_; }

  RunStand Stand() const;

  // The clock's phase counter (Tag) and the interval the slow step asks for.
  KlokStand Klokstand;

 private:
  void Status(const QString& tekst) const;

  Toestand& s_;
  RunKlok& klok_;
  RunVenster venster_;
  bool compleet_ = false;
};

}  // namespace vorn
