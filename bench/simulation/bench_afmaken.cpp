// SPDX-License-Identifier: GPL-3.0-or-later
// The accelerated finish of a series of 25000 runs in the real simulation window on a
// 1920 × 1080 offscreen screen, against the bare loop of the same compact draws.
// Counters: runs per second, and the longest gap between two handled event batches.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "Berichten.h"
#include "Bronnen.h"
#include "Cellen.h"
#include "Kaal.h"
#include "Programma.h"
#include "Scherm.h"
#include "Toestand.h"
#include "VornForm.h"

using namespace vorn;

namespace {

constexpr int Runs = 25000;

// The window of experiment nr at its default settings, a slow series just started.
void StartSerie(Programma& p, Toestand& s, int nr) {
  s.SimulatieNr = nr;
  s.SimulatieTitel = QStringLiteral("Simulatie");
  p.SimulatieVenster->show();
  p.SimulatieVenster->FormActivate();
  p.SimulatieVenster->StartButtonClick();
  s.AantalGevraagd = Runs;
}

// VersneldAfmaken/<experiment>/<theory marks on the charts: 0 or 1>.
void VersneldAfmaken(benchmark::State& state) {
  const int nr = int(state.range(0));
  ZetScherm(SchermMaten{1920, 1080, {}});
  Toestand s;
  Programma p(s);
  s.TheorieInGrafiek = state.range(1) != 0;
  double langsteGat = 0;
  for (auto _ : state) {
    state.PauseTiming();
    StartSerie(p, s, nr);
    // A timer that only fires while the loop lets events through shows the longest gap.
    QElapsedTimer klok;
    klok.start();
    qint64 vorige = 0;
    QTimer wachter;
    wachter.setInterval(1);
    QObject::connect(&wachter, &QTimer::timeout, [&] {
      const qint64 nu = klok.elapsed();
      langsteGat = std::max(langsteGat, double(nu - vorige));
      vorige = nu;
    });
    wachter.start();
    state.ResumeTiming();
    p.SimulatieVenster->VersneldAfmaken();
    state.PauseTiming();
    wachter.stop();
    langsteGat = std::max(langsteGat, double(klok.elapsed() - vorige));
    if (s.AantalGedaan != Runs) state.SkipWithError("series not complete");
    p.SimulatieVenster->hide();
    state.ResumeTiming();
  }
  state.counters["langste_gat_ms"] = langsteGat;
  state.counters["runs_per_s"] =
      benchmark::Counter(double(Runs) * double(state.iterations()), benchmark::Counter::kIsRate);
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

BENCHMARK(VersneldAfmaken)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 9, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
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
