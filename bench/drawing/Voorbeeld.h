// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "Canvas.h"
#include "Diagram.h"
#include "Functies.h"
#include "Tekenen.h"
#include "Toestand.h"

namespace vorn::voorbeeld {

// The shared state as the simulation window sets it up on a screen of the given scale:
// a square picture side of about 403 design pixels, text rows of a 25th of it, and the
// status-bar font (17 design pixels, scaled with the window) lowered until "Hj" fits a row, and
// text on the sides growing no faster than they do.
inline void ZetSchaal(Toestand& s, double schaal) {
  s.Schaal = schaal;
  s.Marge = Rond(8 * schaal);
  const int zijde = Rond(403 * schaal);
  s.PlaatjeBitmap.ZetGrootte(zijde, zijde);
  s.TekstBitmap.ZetGrootte(Rond(229 * schaal), zijde);
  s.RegelHoogte = zijde / 25;
  Canvas& c = s.TekstBitmap.canvas();
  c.Font.ZetPixelHoogte(int(17 * schaal));
  s.BasisTekstGrootte = PasTekstGrootteAan(c, s.RegelHoogte);
  MeetZijden(s, 17);
}

// A chart of categories laag..hoog with the counts of `worpen` runs of a binomial experiment.
inline void VulBinomiaal(TDiagram& d, int laag, int hoog, double p, int worpen) {
  d.Laag = laag;
  d.Hoog = hoog;
  const int n = hoog - laag;
  for (int i = laag; i <= hoog; ++i) {
    d.Waarde(i) = std::round(worpen * BinomPmf(n, i - laag, p));
    d.Naam(i) = QString::number(i);
  }
}

}  // namespace vorn::voorbeeld
