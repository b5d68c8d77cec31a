// SPDX-License-Identifier: GPL-3.0-or-later
// The accelerated finish of a series of 25000 runs in the real simulation window on a
// 1920 × 1080 and a 3840 × 2160 offscreen screen, with the bar charts, with their theory marks
// and with the course of a relative frequency in their place, against its limit and the bare
// loop of the same compact draws.
// Counters: runs per second, the longest gap between two handled event batches during the
// finish, and the stretch from the last of them to the end of the series on the screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Afmaken.h"
#include "Berichten.h"
#include "Bronnen.h"
#include "Cellen.h"
#include "Kaal.h"
#include "Onderdelen.h"
#include "Programma.h"
#include "Scherm.h"
#include "Toestand.h"
#include "VornForm.h"
#include "Wachten.h"

using namespace vorn;

namespace {

constexpr int Runs = 25000;

// The window of experiment nr at its default settings, a slow series of 25000 runs just started:
// longer than the settings offer, as extra batches make it, but asked for at the start, so that
// the course's run axis is drawn as the series runs.
void StartSerie(Programma& p, Toestand& s, int nr) {
  s.SimulatieNr = nr;
  s.SimulatieTitel = QStringLiteral("Simulatie");
  p.SimulatieVenster->show();
  p.SimulatieVenster->FormActivate();
  auto* aantal = p.SimulatieVenster->findChild<QSpinBox*>(QStringLiteral("AantalEdit"));
  aantal->setMaximum(Runs);
  aantal->setValue(Runs);
  p.SimulatieVenster->StartButtonClick();
}

// The longest time between two moments the message loop ran during the finish, and the last
// stretch, from its last run to the end of the series and its paint: a timer of 1 ms only fires
// when the loop runs.
class GatMeter {
 public:
  GatMeter() {
    wachter_.setInterval(1);
    QObject::connect(&wachter_, &QTimer::timeout, [this] { Tel(); });
  }
  void Start() {
    klok_.start();
    vorige_ = 0;
    wachter_.start();
  }
  // The finish has returned; what follows until Stop is the last stretch.
  void LusKlaar() { wachter_.stop(); }
  void Stop() { slot_ = std::max(slot_, double(klok_.nsecsElapsed() - vorige_) / 1e6); }
  double Langste() const { return langste_; }
  double Slot() const { return slot_; }

 private:
  void Tel() {
    const qint64 nu = klok_.nsecsElapsed();
    langste_ = std::max(langste_, double(nu - vorige_) / 1e6);
    vorige_ = nu;
  }
  QTimer wachter_;
  QElapsedTimer klok_;
  qint64 vorige_ = 0;
  double langste_ = 0, slot_ = 0;
};

// The finish as the finish button starts it, up to the final paint of the completed series.
void VersneldAfmaken(benchmark::State& state) {
  const int nr = int(state.range(0));
  ZetScherm(SchermMaten{int(state.range(1)), int(state.range(2)), {}});
  Toestand s;
  Programma p(s);
  s.TheorieInGrafiek = state.range(3) != 0;
  s.VerloopTonen = state.range(4) != 0;
  GatMeter gat;
  for (auto _ : state) {
    state.PauseTiming();
    StartSerie(p, s, nr);
    WachtFrame();
    gat.Start();
    state.ResumeTiming();
    p.SimulatieVenster->VersneldAfmaken();
    gat.LusKlaar();
    QApplication::processEvents();
    state.PauseTiming();
    gat.Stop();
    if (s.AantalGedaan != Runs) state.SkipWithError("series not complete");
    p.SimulatieVenster->hide();
    state.ResumeTiming();
  }
  state.counters["langste_gat_ms"] = gat.Langste();
  state.counters["slot_ms"] = gat.Slot();
  state.counters["runs_per_s"] =
      benchmark::Counter(double(Runs) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// The limit of the finish: the same runs, counted without a chart or a message in between, then
// the one final chart, the end of the series and its paint.
void AfmaakGrens(benchmark::State& state) {
  const int nr = int(state.range(0));
  ZetScherm(SchermMaten{int(state.range(1)), int(state.range(2)), {}});
  Toestand s;
  Programma p(s);
  s.TheorieInGrafiek = state.range(3) != 0;
  s.VerloopTonen = state.range(4) != 0;
  VornForm& f = *p.SimulatieVenster;
  auto* tekst = f.findChild<VerfVak*>(QStringLiteral("Tekst"));
  auto* plaatje = f.findChild<VerfVak*>(QStringLiteral("Plaatje"));
  SerieScherm scherm;
  scherm.ToonTekst = [&] { tekst->Toon(s.TekstBitmap); };
  scherm.ToonPlaatje = [&] { plaatje->Toon(s.PlaatjeBitmap); };
  for (auto _ : state) {
    state.PauseTiming();
    StartSerie(p, s, nr);
    WachtFrame();
    const Instellingen inst = f.LeesInstellingen();
    s.AantalGedaan = 0;
    s.Afmaken = -1;
    state.ResumeTiming();
    while (s.AantalGedaan < s.AantalGevraagd) AfmaakRun(s, inst, scherm, false);
    f.SerieKlaar();
    QApplication::processEvents();
    state.PauseTiming();
    if (s.AantalGedaan != Runs) state.SkipWithError("series not complete");
    f.hide();
    state.ResumeTiming();
  }
  state.counters["runs_per_s"] =
      benchmark::Counter(double(Runs) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// <experiment>/<screen width>/<screen height>/<theory marks on the charts: 0 or 1>/<the course
// in place of the charts: 0 or 1>. Each screen's three cases stand together, so that a run of
// the benchmark measures them in turn.
void Schermen(benchmark::internal::Benchmark* b) {
  for (int nr = 1; nr <= 9; ++nr)
    for (const auto& [breedte, hoogte] : {std::pair{1920, 1080}, std::pair{3840, 2160}})
      for (const auto& [theorie, verloop] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}})
        b->Args({nr, breedte, hoogte, theorie, verloop});
}

void KaleTrekking(benchmark::State& state) {
  const int nr = int(state.range(0));
  ZetScherm(SchermMaten{1920, 1080, {}});
  Toestand s;
  Programma p(s);
  StartSerie(p, s, nr);
  const Instellingen inst = p.SimulatieVenster->LeesInstellingen();
  p.SimulatieVenster->hide();
  for (auto _ : state) {
    for (int r = 0; r < Runs; ++r) {
      const KaleUitkomst u = KaleRun(s, inst);
      TelIn(s.Diagram1, u.Categorie);
      if (nr == 9) TelIn(s.Diagram2, u.Categorie2);
    }
    benchmark::DoNotOptimize(s.Diagram1.Waarden.data());
  }
  state.counters["runs_per_s"] =
      benchmark::Counter(double(Runs) * double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

// Each finish beside its limit, on the same screen.
BENCHMARK(VersneldAfmaken)->Apply(Schermen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(AfmaakGrens)->Apply(Schermen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(KaleTrekking)->DenseRange(1, 9)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ZetBundelNaam(QStringLiteral(VORN_BUNDEL));
  // A message box would wait for a click that never comes: report it and stop instead.
  ZetBerichtOnderschepper([](BerichtSoort, const QString& tekst) {
    std::fprintf(stderr, "bench_afmaken: unexpected message: %s\n", qPrintable(tekst));
    std::exit(1);
  });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
