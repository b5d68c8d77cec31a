// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "Berichten.h"
#include "HelpScherm.h"
#include "HelpSchermDelen.h"
#include "Hints.h"
#include "Kleur.h"
#include "MainFormDelen.h"
#include "Programma.h"
#include "Scherm.h"
#include "Toestand.h"

namespace vorn::proef {

// The program with its explanation screen on a screen of the given size, run in a fresh folder
// holding the lessons of `fixtures`, message boxes caught.
struct UitlegProgramma {
  Toestand s;
  std::unique_ptr<Programma> p;
  QStringList berichten;
  QTemporaryDir map;
  QString oud = QDir::currentPath();

  UitlegProgramma(const QString& fixtures, int breedte, int hoogte) {
    ZetKnopKleur(clSilver);
    ZetScherm(SchermMaten{breedte, hoogte, {}});
    ZetBerichtOnderschepper([this](BerichtSoort, const QString& t) { berichten << t; });
    p = std::make_unique<Programma>(s);
    const QDir bron(fixtures);
    for (const QString& naam : bron.entryList({QStringLiteral("*.txt")}, QDir::Files))
      QFile::copy(bron.filePath(naam), map.filePath(naam));
    QDir::setCurrent(map.path());
  }
  ~UitlegProgramma() {
    QDir::setCurrent(oud);
    if (p) p->Uitleg->hide();
    ZetHintHandler({});
    p.reset();
    ZetBerichtOnderschepper({});
    ZetScherm(std::nullopt);
  }
  UitlegProgramma(const UitlegProgramma&) = delete;
  UitlegProgramma& operator=(const UitlegProgramma&) = delete;

  HelpScherm& h() { return *p->Uitleg; }
  bool Open() const { return p->Uitleg->isVisible(); }
};

}  // namespace vorn::proef
