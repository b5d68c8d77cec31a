// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a lesson script of 4 MiB, the most the reader takes, in the shapes that stalled the
// screen before lines were bounded: many short lines, one huge line, random bytes, and lines
// with LF CR line ends and no number. The goal is well under half a second for each.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "LesBestand.h"

using namespace vorn;

namespace {

constexpr qsizetype Groot = 4 * 1024 * 1024;

QByteArray Vul(const QByteArray& regel) {
  QByteArray inhoud;
  inhoud.reserve(Groot);
  while (inhoud.size() + regel.size() <= Groot) inhoud += regel;
  return inhoud;
}

QByteArray Inhoud(int vorm) {
  switch (vorm) {
    case 0:
      return Vul("101,,l,3,'Een regel van een les met wat tekst erin',1,Black,,\r\n");
    case 1:
      return "1,,l,1,'" + QByteArray(Groot - 21, 'x') + "',1,Black,,\r\n";
    case 2: {
      QByteArray bytes(Groot, '\0');
      QRandomGenerator toeval(31);
      for (char& c : bytes) c = char(toeval.bounded(256));
      return bytes;
    }
    case 3:
      return Vul("geen nummer, maar wel tekst\n\r");
    default: {
      // A lesson of the usual size, for comparison.
      QByteArray les;
      for (int i = 0; i < 250; ++i) les += "101,,l,3,'Een regel van een les met wat tekst erin',1,Black,,\r\n";
      return les + "999,[end]\r\n";
    }
  }
}

void LeesBestand(benchmark::State& state) {
  QTemporaryDir map;
  const QString pad = map.filePath(QStringLiteral("demo1.txt"));
  QFile bestand(pad);
  const QByteArray inhoud = Inhoud(int(state.range(0)));
  if (inhoud.size() > Groot || !bestand.open(QIODevice::WriteOnly) || bestand.write(inhoud) != inhoud.size()) {
    state.SkipWithError("the file could not be written");
    return;
  }
  bestand.close();
  for (auto _ : state) benchmark::DoNotOptimize(LeesLesBestand(pad));
}
BENCHMARK(LeesBestand)
    ->ArgName("vorm")
    ->Arg(0)  // 4 MiB of short lines
    ->Arg(1)  // one line of 4 MiB
    ->Arg(2)  // random bytes
    ->Arg(3)  // LF CR line ends, no numbers
    ->Arg(4)  // 15 kB, a lesson of the usual size
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
