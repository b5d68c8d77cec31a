// SPDX-License-Identifier: GPL-3.0-or-later
// The start of a series: the empty charts with the experiment's categories, and what the
// experiment draws besides them.
#include <QTimer>

#include "Canvas.h"
#include "Cellen.h"
#include "Experiment.h"
#include "Loopbesturing.h"
#include "Toestand.h"
#include "VornForm.h"

namespace vorn {

void VornForm::SerieVoorbereiden() {
  const ExperimentBeschrijving* e = HuidigExperiment(s_);
  if (!e || !e->IsSimulatie()) return;
  const Instellingen inst = LeesInstellingen();
  // The explanation screen draws in TekenVak too; a series starts from the experiment's own.
  e->ZetTekenVakken(s_);
  e->Categorieen(s_, inst, s_.Diagram1);
  if (e->TweeGrafieken) e->Categorieen(s_, inst, s_.Diagram2);
  Canvas::VergeetLaterKopieen();
  if (e->Voorbereiden) e->Voorbereiden(s_, inst);
  eindeVoorbereid_ = 0;
  kleurKlok_->start();
  ZetTheorieMarken(inst);
  BeginVerloop();
  if (e->Begin) e->Begin(s_, inst, true);
  if (e->GrafiekBijStart) {
    Bitmap& doek = e->GrafiekOpTekst ? s_.TekstBitmap : s_.PlaatjeBitmap;
    TekenGrafiek(s_, doek, s_.TekenVak, s_.Diagram1, e->VasteMarkering);
    if (e->TweeGrafieken) TekenGrafiek(s_, doek, s_.TekenVak2, s_.Diagram2, -1);
  }
  // The first tick of the series comes at once, not one interval later.
  besturing_->StartKlok();
  KlokTimer();
}

void VornForm::MaakKleurKopie() {
  // A finish shows no dice; the runs after it colour what they still need themselves.
  if (s_.Afmaken == 0 && (Canvas::MaakLaterKopie() || BereidEindeVoor())) return;
  kleurKlok_->stop();
}

}  // namespace vorn
