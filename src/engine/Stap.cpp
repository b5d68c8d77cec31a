// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stap.h"

#include <algorithm>

#include "Experimenten.h"
#include "Functies.h"
#include "Staafdiagram.h"
#include "Tekenen.h"
#include "Toestand.h"

namespace vorn {

namespace {

// Every `periode` runs the value axis is fitted to the highest bar: its relative frequency
// rounded to a multiple of 0.05, plus 0.1, never beyond 100 %.
void SchaalBij(Toestand& s, int periode) {
  if ((s.AantalGedaan + 1) % periode != 0 || s.AantalGedaan <= 0) return;
  const double m = MaxWaarde(s, s.Diagram1);
  const double maximum = std::min(1.0, Rond((m / s.AantalGedaan + 0.04) * 20) * 0.05 + 0.1);
  s.Diagram1.Maximum = maximum;
  s.Diagram2.Maximum = maximum;
}

}  // namespace

void StapLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok) {
  const int nr = s.SimulatieNr;
  if (klok.Tag == 0) {
    if ((nr >= 1 && nr <= 5) || nr == 8) VulBitmap(s, s.TekstBitmap, clBtnFace);
    if (nr == 6) {
      VulBitmap(s, s.PlaatjeBitmap, clBtnFace);
      KaderBitmap(s, s.PlaatjeBitmap, clBlack);
    }
  }
  switch (nr) {
    case 1:
      SomOgenLangzaam(s, inst, klok);
      break;
    case 2:
      RiskLangzaam(s, inst, klok);
      break;
    case 3:
      GaltonLangzaam(s, inst, klok);
      break;
    case 4:
      EnenLangzaam(s, inst, klok);
      break;
    case 5:
      MuntenLangzaam(s, inst, klok);
      break;
    case 6:
      PortrettenLangzaam(s, inst, klok);
      break;
    case 7:
      LottoLangzaam(s, inst, klok);
      break;
    case 8:
      PokerLangzaam(s, inst, klok);
      break;
    case 9:
      AppelsLangzaam(s, inst, klok);
      break;
    default:
      break;
  }
  // The last phase of a run leaves −1, so the next tick starts the next run at 0.
  klok.Tag = std::max(0, klok.Tag + 1);
  SchaalBij(s, 10);
  if (s.AantalGedaan > 4) klok.Interval = std::max(100, 1000 - s.AantalGedaan);
}

void StapSnel(Toestand& s, const Instellingen& inst, KlokStand&) {
  const int nr = s.SimulatieNr;
  if ((nr >= 1 && nr <= 5) || nr == 8) WisRegels(s, s.TekstBitmap, 18, 28);
  if (nr == 6) {
    WisRegels(s, s.PlaatjeBitmap, 20, 28);
    WisRegels(s, s.PlaatjeBitmap, 0, 5);
  }
  switch (nr) {
    case 1:
      SomOgenSnel(s, inst);
      break;
    case 2:
      RiskSnel(s, inst);
      break;
    case 3:
      GaltonSnel(s, inst);
      break;
    case 4:
      EnenSnel(s, inst);
      break;
    case 5:
      MuntenSnel(s, inst);
      break;
    case 6:
      PortrettenSnel(s, inst);
      break;
    case 7:
      LottoSnel(s, inst);
      break;
    case 8:
      PokerSnel(s, inst);
      break;
    case 9:
      AppelsSnel(s, inst);
      break;
    default:
      break;
  }
  SchaalBij(s, 50);
}

}  // namespace vorn
