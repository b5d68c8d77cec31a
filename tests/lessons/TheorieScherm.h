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
#include "UitlegProgramma.h"
#include "VornForm.h"
#include "VornFormDelen.h"

namespace vorn::proef {

struct TheorieScherm : UitlegProgramma {
  explicit TheorieScherm(int breedte = 1024, int hoogte = 768)
      : UitlegProgramma(QStringLiteral(VORN_THEORIE_FIXTURES), breedte, hoogte) {}

  template <class T>
  T* Kind(const char* naam) {
    return h().findChild<T*>(QString::fromLatin1(naam));
  }
  // The theory button of experiment nr with these settings, without the screen's own event
  // loop, so that the test drives it press by press.
  void Open(int nr, int n = 30, double vorn = 0.4) {
    s.SimulatieNr = nr;
    p->SimulatieVenster->FormActivate();
    SteenEdit(*p->SimulatieVenster)->setValue(n);
    s.KopVornWaarde = vorn;
    h().ZetVraag(UitlegVraag::Theorie(nr, 0, QString()));
    h().show();
  }
  using UitlegProgramma::Open;
  template <class T>
  T* VensterKind(const char* naam) {
    return p->SimulatieVenster->findChild<T*>(QString::fromLatin1(naam));
  }
  int Tag() { return h().Nummer(); }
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
