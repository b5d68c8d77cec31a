// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation screen of the real program on an offscreen screen of 1920 × 1080 or
// 3840 × 2160, driven through every lesson the program opens (the help of each experiment and
// each theory section a script holds), three times. A step is timed from Doorgaan pressed to
// the screen painted; a wait passes at once, a question is answered before Doorgaan.
// Counters: the median, the 90th percentile and the longest step, and how many there were;
// the same for the "[tabel]" steps alone (tabel_); steps after which nothing was painted.
// VORN_LANGSTE=n writes the n longest steps to stderr.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Berichten.h"
#include "Bronnen.h"
#include "Lessen.h"
#include "Scherm.h"

using namespace vorn;

namespace {

// Counts the paints of the explanation screen, so that a step is known to have reached it.
class VerfTeller : public QObject {
 public:
  int Verven = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Verven;
    return false;
  }
};

void Verslag(benchmark::State& state, const std::string& naam, std::vector<double> ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters[naam + "mediaan_ms"] = ms[ms.size() / 2];
  state.counters[naam + "p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters[naam + "langste_ms"] = ms.back();
  state.counters[naam + "stappen"] = double(ms.size());
}

void Lessen(benchmark::State& state) {
  ZetScherm(SchermMaten{int(state.range(0)), int(state.range(1)), {}});
  Toestand s;
  Programma p(s);
  VerfTeller teller;
  p.Uitleg->installEventFilter(&teller);
  std::vector<double> stappen, tabellen;
  struct Plek {
    double ms;
    int nr, regel, ronde;
    QString commando;
  };
  std::vector<Plek> plekken;
  int ongeverfd = 0, ronde = 0;
  const auto meet = [&](const std::function<void()>& stap) {
    const int verven = teller.Verven;
    QElapsedTimer klok;
    klok.start();
    stap();
    QApplication::processEvents();
    const double ms = double(klok.nsecsElapsed()) / 1e6;
    if (!p.Uitleg->isVisible()) return;  // the lesson's end: the screen closed
    ongeverfd += teller.Verven == verven;
    stappen.push_back(ms);
    const LesRegel& regel = p.Uitleg->Les().Velden();
    if (regel.Commando == QLatin1String("[tabel]")) tabellen.push_back(ms);
    plekken.push_back({ms, s.SimulatieNr, p.Uitleg->Les().RegelNummer(), ronde, regel.Commando});
  };
  for (auto _ : state) {
    const std::size_t van = stappen.size();
    LoopAlleLessen(p, s, meet);
    double totaal = 0;
    for (std::size_t i = van; i < stappen.size(); ++i) totaal += stappen[i];
    state.SetIterationTime(totaal / 1e3);
    ++ronde;
  }
  Verslag(state, "", stappen);
  Verslag(state, "tabel_", tabellen);
  state.counters["ongeverfd"] = ongeverfd;
  // VORN_LANGSTE=n writes the n longest steps: the experiment, the line that ended the step, the
  // pass through all lessons (from 0).
  const int langste = qEnvironmentVariableIntValue("VORN_LANGSTE");
  std::sort(plekken.begin(), plekken.end(), [](const Plek& a, const Plek& b) { return a.ms > b.ms; });
  for (std::size_t i = 0; i < plekken.size() && int(i) < langste; ++i)
    std::fprintf(stderr, "%8.2f ms  les %d  regel %d %s  ronde %d\n", plekken[i].ms, plekken[i].nr, plekken[i].regel,
                 qPrintable(plekken[i].commando), plekken[i].ronde);
}

}  // namespace

BENCHMARK(Lessen)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ZetBundelNaam(QStringLiteral(VORN_BUNDEL));
  QDir::setCurrent(QStringLiteral(VORN_BOUWMAP));  // where the lessons lie
  // A message box would wait for a click that never comes: report it and stop instead.
  ZetBerichtOnderschepper([](BerichtSoort, const QString& tekst) {
    std::fprintf(stderr, "bench_lessen: unexpected message: %s\n", qPrintable(tekst));
    std::exit(1);
  });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
