// SPDX-License-Identifier: GPL-3.0-or-later
#include "Programma.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QTimer>
#include <cstdio>

#include "BerichtVenster.h"
#include "Berichten.h"
#include "Experiment.h"
#include "Functies.h"
#include "HelpScherm.h"
#include "Hints.h"
#include "Onderdelen.h"
#include "Stijl.h"
#include "TheorieDemonstraties.h"
#include "Toestand.h"
#include "Vertaling.h"
#include "Voorraad.h"
#include "VornForm.h"
#include "VornMainForm.h"
#include "Zelftest.h"

namespace vorn {

Programma::Programma(Toestand& s, Opbouw opbouw) : MainForm(std::make_unique<VornMainForm>(s)), s_(s) {
  // The main menu has measured the screen: spin arrows and focus rings take the windows' scale.
  QApplication::setStyle(new VornStijl(s.InhoudSchaal()));
  // The maths' errors reach the pupil as an error box.
  ZetRekenFoutMelder([](const QString& tekst) { ToonBericht(tekst, BerichtSoort::Fout); });
  if (opbouw == Opbouw::Samen) {
    BouwVensters();
  } else {
    // The window's icon is no part of the menu's picture: reading the bundle's icons of every size
    // waits until the menu is on the screen, with the other windows.
    MainForm->ZetAanvulling([this] {
      QGuiApplication::setWindowIcon(ProgrammaIcoon());
      BouwVensters();
    });
  }
}

void Programma::BouwVensters() {
  if (SimulatieVenster) return;
  SimulatieVenster = std::make_unique<VornForm>(s_);
  Uitleg = std::make_unique<HelpScherm>(s_);
  MainForm->ZetVensters(SimulatieVenster.get(), Uitleg.get());
  SimulatieVenster->ZetHoofdVenster(MainForm.get());
  SimulatieVenster->ZetUitlegOpener([this](const UitlegVraag& vraag) { Uitleg->Open(vraag); });
  Uitleg->ZetVensters(MainForm.get(), SimulatieVenster.get());
  Uitleg->ZetSimulatieGegevens([this] {
    const Instellingen inst = SimulatieVenster->LeesInstellingen();
    return SimulatieGegevens{inst.SteenWaarde, inst.RiskItem, inst.PakWaarde, inst.KopVornTekst,
                             SimulatieVenster->PlaatjeVak()};
  });
  Uitleg->ZetLogo(MainForm->Logo());
  Uitleg->ZetDemonstratie(int(Experiment::Poker), std::make_unique<PokerDemonstratie>(*Uitleg));
  Uitleg->ZetDemonstratie(int(Experiment::BinomNormaal), std::make_unique<NormaalDemonstratie>(*Uitleg));
}

Programma::~Programma() {
  ZetHintHandler({});
  ZetRekenFoutMelder({});
  Uitleg.reset();
  SimulatieVenster.reset();
  MainForm.reset();
}

QIcon ProgrammaIcoon() {
  QIcon icoon;
  const QDir bundel(QStringLiteral(":/vorn"));
  for (const QString& naam : bundel.entryList({QStringLiteral("icoon-*.png")})) icoon.addFile(bundel.filePath(naam));
  return icoon;
}

int StartProgramma(QApplication& app) {
  app.setApplicationName(QStringLiteral("Vorn & Simulatie"));
  LaadQtVertaling(app);
  // No display name: Qt would add it to every window title on the desktop's frames.
  app.setApplicationVersion(QStringLiteral(VORN_VERSIE));
  // Wayland and X11 desktops match the running window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(VORN_ID));
  const bool zelftest = ZelftestGevraagd();
  ZetBerichtWeergave(zelftest ? BerichtOnderschepper{} : ToonBerichtVenster);
  // What the drawing keeps for the next time, for the whole run; it outlives the windows.
  Voorraad voorraad;
  Toestand s;
  Programma programma(s, Opbouw::NaMenu);
  if (!s.ResLib) return 1;
  programma.MainForm->show();
  programma.MainForm->FormActivate();
  if (zelftest) {
    QTimer::singleShot(0, &app, [&] {
      // The report names the icon's sizes, which may not be set before the menu's first paint.
      programma.MainForm->VulAan();
      std::fputs(qPrintable(ZelftestVerslag(programma)), stdout);
      app.quit();
    });
  }
  return app.exec();
}

}  // namespace vorn
