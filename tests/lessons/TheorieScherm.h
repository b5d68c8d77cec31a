// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole program on a 1024 × 768 screen, run in a folder holding small lessons for
// experiments 8 and 11 (the screen looks in the working directory first), message boxes caught.

#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Berichten.h"
#include "HelpScherm.h"
#include "Hints.h"
#include "Kleur.h"
#include "Programma.h"
#include "Scherm.h"
#include "Toestand.h"
#include "VornForm.h"
#include "VornFormDelen.h"

namespace vorn::proef {

struct TheorieScherm {
  Toestand s;
  std::unique_ptr<Programma> p;
  QStringList berichten;
  QTemporaryDir map;
  QString oud = QDir::currentPath();

  explicit TheorieScherm(int breedte = 1024, int hoogte = 768) {
    ZetKnopKleur(clSilver);
    ZetScherm(SchermMaten{breedte, hoogte, {}});
    ZetBerichtOnderschepper([this](BerichtSoort, const QString& t) { berichten << t; });
    p = std::make_unique<Programma>(s);
    const QDir bron(QStringLiteral(VORN_THEORIE_FIXTURES));
    for (const QString& naam : bron.entryList({QStringLiteral("*.txt")}, QDir::Files))
      QFile::copy(bron.filePath(naam), map.filePath(naam));
    QDir::setCurrent(map.path());
  }
  ~TheorieScherm() {
    QDir::setCurrent(oud);
    if (p) p->Uitleg->hide();
    ZetHintHandler({});
    p.reset();
    ZetBerichtOnderschepper({});
    ZetScherm(std::nullopt);
  }

  HelpScherm& h() { return *p->Uitleg; }
  template <class T>
  T* Kind(const char* naam) {
    return h().findChild<T*>(QString::fromLatin1(naam));
  }
  // The theory button of experiment nr with these settings, without the screen's own event
  // loop, so that the test drives it press by press.
  void Open(int nr, int n = 30, double p = 0.4) {
    s.SimulatieNr = nr;
    this->p->SimulatieVenster->FormActivate();
    SteenEdit(*this->p->SimulatieVenster)->setValue(n);
    s.KopVornWaarde = p;
    s.HelpModus = 0;
    s.UitlegVariant = 0;
    h().show();
  }
  bool Open() const { return p->Uitleg->isVisible(); }
  template <class T>
  T* VensterKind(const char* naam) {
    return p->SimulatieVenster->findChild<T*>(QString::fromLatin1(naam));
  }
  int Tag() { return h().ContinueButton->property("Tag").toInt(); }
};

// Pixels of a colour in an area of a bitmap.
inline int Telling(const Bitmap& b, const QRect& vak, TColor kleur) {
  int n = 0;
  const QRect binnen = vak & b.Beeld().rect();
  for (int y = binnen.top(); y <= binnen.bottom(); ++y)
    for (int x = binnen.left(); x <= binnen.right(); ++x) n += b.canvas().Pixel(x, y) == kleur;
  return n;
}

}  // namespace vorn::proef
