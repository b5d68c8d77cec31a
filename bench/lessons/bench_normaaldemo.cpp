// SPDX-License-Identifier: GPL-3.0-or-later
// The normal approximation demonstration for n = 1000 on the work bitmaps of a 1920 × 1080
// screen: the chooser, the first picture and each step of the three kinds.
// The goal is well under 50 ms for every one of them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFrame>
#include <QWidget>

#include "NormaalDemo.h"
#include "Programma.h"
#include "Scherm.h"
#include "Toestand.h"

using namespace vorn;

namespace {

struct Opstelling {
  Toestand s;
  std::unique_ptr<Programma> p;
  QWidget scherm;
  QFrame* paneel = new QFrame(&scherm);
  std::unique_ptr<NormaalDemo> demo;
  Opstelling() {
    ZetScherm(SchermMaten{1920, 1080, {}});
    p = std::make_unique<Programma>(s);
    s.SimulatieNr = 11;
    s.KopVornWaarde = 0.5;
    demo = std::make_unique<NormaalDemo>(s, paneel);
  }
};

Opstelling& Gedeeld() {
  static Opstelling o;
  return o;
}

void Kiezer(benchmark::State& state) {
  Opstelling& o = Gedeeld();
  for (auto _ : state) o.demo->NormaalUitleg(1000, u',');
}
BENCHMARK(Kiezer)->Unit(benchmark::kMillisecond);

// The first picture of a kind (Tag 0, −1 or 1).
void EerstePlaatje(benchmark::State& state) {
  Opstelling& o = Gedeeld();
  o.demo->NormaalUitleg(1000, u',');
  for (auto _ : state) o.demo->NormaalButtonClick(int(state.range(0)));
}
BENCHMARK(EerstePlaatje)->Arg(-1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One step, by its number; the picture before it is drawn anew outside the timing, so the
// iterations are few and fixed.
void Stap(benchmark::State& state) {
  Opstelling& o = Gedeeld();
  const int nr = int(state.range(0));
  o.demo->NormaalUitleg(1000, u',');
  for (auto _ : state) {
    state.PauseTiming();
    o.demo->NormaalButtonClick(nr / 100 - 2);
    state.ResumeTiming();
    o.demo->NormaalStap(nr);
  }
}
BENCHMARK(Stap)->DenseRange(100, 110)->DenseRange(200, 211)->DenseRange(300, 310)->Iterations(20)->Unit(
    benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
