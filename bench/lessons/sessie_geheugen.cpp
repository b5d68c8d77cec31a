// SPDX-License-Identifier: GPL-3.0-or-later
// A whole session of the real program on an offscreen screen (1920 × 1080 unless given): every
// lesson the program opens, then a series of 25,000 runs finished at once in each of the nine
// experiments. Writes the peak memory of the process in MB, after the lessons and at the end;
// /usr/bin/time -v reads the same peak from outside.
//   sessie_geheugen [breedte hoogte]
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

#include "Berichten.h"
#include "Bronnen.h"
#include "Lessen.h"
#include "Scherm.h"

using namespace vorn;

namespace {

double PiekMB() {
  rusage gebruik{};
  getrusage(RUSAGE_SELF, &gebruik);
  return double(gebruik.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int breedte = argc > 2 ? std::atoi(argv[1]) : 1920, hoogte = argc > 2 ? std::atoi(argv[2]) : 1080;
  ZetBundelNaam(QStringLiteral(VORN_BUNDEL));
  QDir::setCurrent(QStringLiteral(VORN_BOUWMAP));  // where the lessons lie
  ZetBerichtOnderschepper([](BerichtSoort, const QString& tekst) {
    std::fprintf(stderr, "sessie_geheugen: unexpected message: %s\n", qPrintable(tekst));
    std::exit(1);
  });
  ZetScherm(SchermMaten{breedte, hoogte, {}});
  Toestand s;
  Programma p(s);
  LoopAlleLessen(p, s, [](const std::function<void()>& stap) {
    stap();
    QApplication::processEvents();
  });
  std::printf("%dx%d na de lessen: piek %.1f MB\n", breedte, hoogte, PiekMB());
  VornForm& f = *p.SimulatieVenster;
  for (int nr = 1; nr <= 9; ++nr) {
    s.SimulatieNr = nr;
    s.SimulatieTitel = QStringLiteral("Simulatie");
    f.show();
    f.FormActivate();
    f.StartButtonClick();
    s.AantalGevraagd = 25000;
    WachtEenFrame();
    f.VersneldAfmaken();
    WachtEenFrame();
    if (s.AantalGedaan != 25000) {
      std::fprintf(stderr, "sessie_geheugen: series %d not complete\n", nr);
      return 1;
    }
    f.accept();  // Einde: the visit ends
  }
  std::printf("%dx%d na de lessen en negen keer 25000 runs: piek %.1f MB\n", breedte, hoogte, PiekMB());
  return 0;
}
