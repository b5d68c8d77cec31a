// SPDX-License-Identifier: GPL-3.0-or-later
#include "Programma.h"

#include <QApplication>
#include <QLabel>

#include "BerichtVenster.h"
#include "HelpScherm.h"
#include "Hints.h"
#include "Onderdelen.h"
#include "Toestand.h"
#include "VornForm.h"
#include "VornMainForm.h"

namespace vorn {

Programma::Programma(Toestand& s)
    : MainForm(std::make_unique<VornMainForm>(s)),
      SimulatieVenster(std::make_unique<VornForm>(s)),
      Uitleg(std::make_unique<HelpScherm>(s)) {
  MainForm->ZetVensters(SimulatieVenster.get(), Uitleg.get());
  SimulatieVenster->ZetHoofdVenster(MainForm.get());
  SimulatieVenster->ZetUitlegOpener([this](const QString& titel) {
    Uitleg->setWindowTitle(titel);
    Uitleg->exec();
  });
  Uitleg->ZetVensters(MainForm.get(), SimulatieVenster.get());
  Uitleg->ZetSimulatieGegevens([this] {
    const Instellingen inst = SimulatieVenster->LeesInstellingen();
    return SimulatieGegevens{inst.SteenWaarde, inst.RiskItem, inst.PakWaarde, inst.KopVornTekst,
                             SimulatieVenster->Plaatje->geometry()};
  });
  Uitleg->ZetLogo(MainForm->ZalMetLogo->pixmap());
}

Programma::~Programma() {
  ZetHintHandler({});
  Uitleg.reset();
  SimulatieVenster.reset();
  MainForm.reset();
}

int StartProgramma(QApplication& app) {
  app.setApplicationName(QStringLiteral("Vorn & Simulatie"));
  app.setApplicationDisplayName(QStringLiteral("Vorn & Simulatie"));
  ZetBerichtWeergave(ToonBerichtVenster);
  Toestand s;
  Programma programma(s);
  if (!s.ResLib) return 1;
  programma.MainForm->show();
  programma.MainForm->FormActivate();
  return app.exec();
}

}  // namespace vorn
