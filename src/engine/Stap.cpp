// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stap.h"

#include <algorithm>
#include <optional>

#include "Experiment.h"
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
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  // The beginning of a slow run draws what the beginning of a quick run draws: recorded, so that
  // the first quick run of a series made quick draws again only what differs from it.
  std::optional<Opnemen> tekst, plaatje;
  if (klok.Tag == 0) {
    tekst.emplace(s.TekstBitmap);
    plaatje.emplace(s.PlaatjeBitmap);
  }
  if (e && e->Langzaam) {
    if (klok.Tag == 0) {
      e->Trekking(s, inst);
      if (e->Wist == RunWist::Tekst) VulBitmap(s, s.TekstBitmap, clBtnFace);
      if (e->Wist == RunWist::Plaatje) {
        VulBitmap(s, s.PlaatjeBitmap, clBtnFace);
        KaderBitmap(s, s.PlaatjeBitmap, clBlack);
      }
    }
    e->Langzaam(s, inst, klok);
  }
  // The last phase of a run leaves −1, so the next tick starts the next run at 0.
  klok.Tag = std::max(0, klok.Tag + 1);
  SchaalBij(s, 10);
  if (s.AantalGedaan > 4) klok.Interval = LangzaamInterval(s.AantalGedaan);
}

void StapSnel(Toestand& s, const Instellingen& inst, KlokStand&) {
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  // A quick run draws nearly what the run before it drew: only what differs is drawn anew.
  const Opnemen tekst(s.TekstBitmap), plaatje(s.PlaatjeBitmap);
  if (e && e->Snel) {
    e->Trekking(s, inst);
    if (e->Wist == RunWist::Tekst) WisRegels(s, s.TekstBitmap, 18, 28);
    if (e->Wist == RunWist::Plaatje) {
      WisRegels(s, s.PlaatjeBitmap, 20, 28);
      WisRegels(s, s.PlaatjeBitmap, 0, 5);
    }
    e->Snel(s, inst);
  }
  SchaalBij(s, 50);
}

}  // namespace vorn
