// SPDX-License-Identifier: GPL-3.0-or-later
// The bar chart is redrawn after every run, also at the quick speed: how long one chart takes,
// after one more run and whole, by number of categories, orientation and scale; the course of a
// relative frequency in its place, after one more run and whole; and one recoloured die of 300
// pixels.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <memory>
#include <string>

#include "Staafdiagram.h"
#include "Tekenen.h"
#include "Verloopgrafiek.h"
#include "Voorbeeld.h"

using namespace vorn;

namespace {

std::unique_ptr<Toestand> ToestandVoor(double schaal, int categorieen, bool liggend) {
  auto s = std::make_unique<Toestand>();
  voorbeeld::ZetSchaal(*s, schaal);
  TDiagram& d = s->Diagram1;
  d.Tussenruimte = Rond(2 * schaal);
  d.Procent = true;
  d.Absoluut = true;
  d.Liggend = liggend;
  d.Stap = 0.05;
  d.Maximum = 0.3;
  d.AsNaam = QStringLiteral("    som");
  d.WaardeNaam = QStringLiteral("rel. freq.");
  voorbeeld::VulBinomiaal(d, 0, categorieen - 1, 0.5, 1000);
  return s;
}

// As after a run: one more count in one category, so every bar's share moves a little. `heel`
// draws the chart whole each time, as after a new series or a change of scale.
void Diagram(benchmark::State& state, bool liggend, bool heel) {
  const int categorieen = int(state.range(0));
  auto s = ToestandVoor(double(state.range(1)), categorieen, liggend);
  Bitmap& b = s->PlaatjeBitmap;
  const TRect vak{s->Marge, s->Marge, b.Width() - s->Marge, b.Height() - s->Marge};
  TekenDiagram(*s, b, vak, s->Diagram1, clBlue, categorieen / 2, clRed, 0);
  int run = 0;
  for (auto _ : state) {
    s->Diagram1.Waarde((run++ * 7) % categorieen) += 1;
    if (heel) b.canvas().AllesGewijzigd();
    TekenDiagram(*s, b, vak, s->Diagram1, clBlue, categorieen / 2, clRed, 0);
    benchmark::ClobberMemory();
  }
}

// The course of a category of vorn 1/6 in a series of 25 000 runs, `runs` of them counted, drawn
// again after one more run, or whole.
void Verloop(benchmark::State& state, bool heel) {
  auto s = std::make_unique<Toestand>();
  voorbeeld::ZetSchaal(*s, double(state.range(1)));
  TDiagram& d = s->Diagram1;
  d.Laag = 0;
  d.Hoog = 1;
  d.Verloop.Categorie = 1;
  d.Verloop.Vorn = 1.0 / 6;
  d.Verloop.Naam = QStringLiteral("som = 7");
  d.Verloop.RunNaam = QStringLiteral("aantal simulaties");
  Toeval toeval;
  toeval.Seed = 4711;
  const auto run = [&] {
    const std::int32_t vorige = d.Verloop.Tellingen.empty() ? 0 : d.Verloop.Tellingen.back();
    d.Verloop.Tellingen.push_back(vorige + (toeval.Random(6) == 0));
  };
  for (int r = 0; r < int(state.range(0)); ++r) run();
  Bitmap& b = s->PlaatjeBitmap;
  const TRect vak{s->Marge, s->Marge, b.Width() - s->Marge, b.Height() - s->Marge};
  TekenVerloop(*s, b, vak, d, 25000);
  for (auto _ : state) {
    run();
    if (heel) b.canvas().AllesGewijzigd();
    TekenVerloop(*s, b, vak, d, 25000);
    benchmark::ClobberMemory();
  }
}

// The course of a whole series drawn where its empty chart stood, as at the end of a finish.
void VerloopNaLeeg(benchmark::State& state) {
  auto s = std::make_unique<Toestand>();
  voorbeeld::ZetSchaal(*s, double(state.range(0)));
  TDiagram& d = s->Diagram1;
  d.Laag = 0;
  d.Hoog = 1;
  d.Verloop.Categorie = 1;
  d.Verloop.Vorn = 1.0 / 6;
  d.Verloop.Naam = QStringLiteral("som = 7");
  d.Verloop.RunNaam = QStringLiteral("aantal simulaties");
  Toeval toeval;
  toeval.Seed = 4711;
  std::vector<std::int32_t> tellingen{0};
  for (int r = 1; r < 25000; ++r) tellingen.push_back(tellingen.back() + (toeval.Random(6) == 0));
  Bitmap& b = s->PlaatjeBitmap;
  const TRect vak{s->Marge, s->Marge, b.Width() - s->Marge, b.Height() - s->Marge};
  for (auto _ : state) {
    state.PauseTiming();
    d.Verloop.Tellingen.clear();
    TekenVerloop(*s, b, vak, d, 25000);
    d.Verloop.Tellingen = tellingen;
    state.ResumeTiming();
    TekenVerloop(*s, b, vak, d, 25000);
    benchmark::ClobberMemory();
  }
}

// A sheet with white die bodies in its second strip, as the picture bundle has them.
void MaakPlaatje(Bitmap& vel) {
  vel.ZetGrootte(700, 300);
  QPainter p(&vel.BeeldVoorSchrijven());
  p.fillRect(vel.Beeld().rect(), QColor(192, 192, 192));
  for (int nr = 1; nr <= 6; ++nr) {
    const QRect cel(100 * nr - 100, 100, 100, 100);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(cel.adjusted(5, 5, -6, -6));
    p.setBrush(Qt::black);
    for (int oog = 0; oog < nr; ++oog) p.drawEllipse(cel.left() + 15 + 12 * oog, cel.top() + 70, 8, 8);
  }
}

void KleurPlaatjeBench(benchmark::State& state) {
  Toestand s;
  MaakPlaatje(s.VornPlaatje);
  Bitmap doel(400, 400);
  const int zijde = int(state.range(0));
  for (auto _ : state) {
    KleurPlaatje(s, 5, clYellow, 20, 20, zijde, &doel);
    benchmark::ClobberMemory();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ZetKnopKleur(clSilver);
  // Named by what they vary: TekenDiagram[Liggend][Heel]/<categories>/<scale>, KleurPlaatje/<die size>.
  for (const bool liggend : {false, true})
    for (const bool heel : {false, true}) {
      const std::string naam = std::string("TekenDiagram") + (liggend ? "Liggend" : "") + (heel ? "Heel" : "");
      auto* b = benchmark::RegisterBenchmark(naam.c_str(), Diagram, liggend, heel);
      for (const int schaal : {1, 3, 6})
        for (const int categorieen : {11, 41, 51}) b->Args({categorieen, schaal});
      b->Unit(benchmark::kMicrosecond);
    }
  // TekenVerloop[Heel]/<runs counted before>/<scale>.
  for (const bool heel : {false, true}) {
    auto* b = benchmark::RegisterBenchmark(heel ? "TekenVerloopHeel" : "TekenVerloop", Verloop, heel);
    for (const int schaal : {1, 3, 6})
      for (const int runs : {100, 10000}) b->Args({runs, schaal});
    b->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("TekenVerloopNaLeeg", VerloopNaLeeg)
      ->Arg(1)
      ->Arg(3)
      ->Arg(6)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("KleurPlaatje", KleurPlaatjeBench)->Arg(300)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
