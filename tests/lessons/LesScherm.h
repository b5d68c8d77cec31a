// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole program on a 1024 × 768 screen, run in a folder holding the fixture lessons
// (the screen looks for them in the working directory first), message boxes caught.

#include <QDir>
#include <QFile>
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

namespace vorn::proef {

struct LesScherm : UitlegProgramma {
  LesScherm() : UitlegProgramma(QStringLiteral(VORN_LES_FIXTURES "/scherm"), 1024, 768) {}

  // Opens the screen as the simulation window's help (help) or theory button does, without
  // its own event loop, so the test drives it step by step.
  void Open(int nr, bool help, int variant = -1) {
    s.SimulatieNr = nr;
    h().ZetVraag(help ? UitlegVraag::Hulp(nr, QString()) : UitlegVraag::Theorie(nr, variant, QString()));
    h().show();
  }
  using UitlegProgramma::Open;
  int Regels() { return int(h().Les().Regels().size()); }
  // Ink on the two work bitmaps besides the picture side's black frame.
  int Inkt() {
    int n = 0;
    for (Bitmap* b : {&s.TekstBitmap, &s.PlaatjeBitmap})
      for (int y = 1; y < b->Height() - 1; ++y)
        for (int x = 1; x < b->Width() - 1; ++x) n += b->canvas().Pixel(x, y) != clSilver;
    return n;
  }
};

}  // namespace vorn::proef
