// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation window on an offscreen screen of 1920 × 1080 or 3840 × 2160: one quick tick
// with the paint that puts it on the screen, and the end of a series with its final paint.
// Counters: the first, the median and the longest, in milliseconds. The first end of a series in
// a process is its own: run one benchmark alone, --benchmark_filter=SerieEinde/1/3840/2160, for it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "Afmaken.h"
#include "Berichten.h"
#include "Bronnen.h"
#include "Programma.h"
#include "Scherm.h"
#include "Toestand.h"
#include "VornForm.h"
#include "Wachten.h"

using namespace vorn;

namespace {

// The window of experiment nr at its default settings, a series just started, its clock
// stopped so that only the benchmark ticks.
void StartSerie(Programma& p, Toestand& s, int nr, int runs) {
  s.SimulatieNr = nr;
  s.SimulatieTitel = QStringLiteral("Simulatie");
  VornForm& f = *p.SimulatieVenster;
  f.show();
  f.FormActivate();
  f.StartButtonClick();
  s.AantalGevraagd = runs;
  f.findChild<QTimer*>(QStringLiteral("Klok"))->stop();
  QApplication::processEvents();
}

// Milliseconds for a step and the paint that puts it on the screen.
double MetVerf(const std::function<void()>& stap) {
  QElapsedTimer klok;
  klok.start();
  stap();
  QApplication::processEvents();
  return double(klok.nsecsElapsed()) / 1e6;
}

void Verslag(benchmark::State& state, std::vector<double> ms) {
  if (ms.empty()) return;
  state.counters["eerste_ms"] = ms.front();
  std::sort(ms.begin(), ms.end());
  state.counters["mediaan_ms"] = ms[ms.size() / 2];
  state.counters["langste_ms"] = ms.back();
}

void SnelleTik(benchmark::State& state) {
  const int nr = int(state.range(0));
  ZetScherm(SchermMaten{int(state.range(1)), int(state.range(2)), {}});
  Toestand s;
  Programma p(s);
  VornForm& f = *p.SimulatieVenster;
  std::vector<double> ms;
  for (auto _ : state) {
    StartSerie(p, s, nr, 1000);
    f.ZetSnelheid(1);
    WachtFrame();
    double totaal = 0;
    for (int tik = 0; tik < 40; ++tik) {
      const double t = MetVerf([&f] { f.KlokTimer(); });
      ms.push_back(t);
      totaal += t;
      WachtFrame();
    }
    state.SetIterationTime(totaal / 1e3);
    f.hide();
  }
  Verslag(state, ms);
}

// The end of a series of 2000 runs: SerieKlaar with the final charts and table, and its paint.
void SerieEinde(benchmark::State& state) {
  const int nr = int(state.range(0));
  ZetScherm(SchermMaten{int(state.range(1)), int(state.range(2)), {}});
  Toestand s;
  Programma p(s);
  VornForm& f = *p.SimulatieVenster;
  std::vector<double> ms;
  for (auto _ : state) {
    StartSerie(p, s, nr, 2000);
    const Instellingen inst = f.LeesInstellingen();
    s.AantalGedaan = 0;
    while (s.AantalGedaan < s.AantalGevraagd) AfmaakRun(s, inst, SerieScherm{}, false);
    WachtFrame();
    const double t = MetVerf([&f] { f.SerieKlaar(); });
    ms.push_back(t);
    state.SetIterationTime(t / 1e3);
    f.hide();
  }
  Verslag(state, ms);
}

void Schermen(benchmark::internal::Benchmark* b) {
  for (int nr = 1; nr <= 9; ++nr) {
    b->Args({nr, 1920, 1080});
    b->Args({nr, 3840, 2160});
  }
}

}  // namespace

BENCHMARK(SnelleTik)->Apply(Schermen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SerieEinde)->Apply(Schermen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ZetBundelNaam(QStringLiteral(VORN_BUNDEL));
  // A message box would wait for a click that never comes: report it and stop instead.
  ZetBerichtOnderschepper([](BerichtSoort, const QString& tekst) {
    std::fprintf(stderr, "bench_scherm: unexpected message: %s\n", qPrintable(tekst));
    std::exit(1);
  });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
