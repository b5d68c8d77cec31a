// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher takes from the simulation window: the theory marks on the charts, the picture
// of both sides and the table, through the right-click menu and its shortcuts.
#include <QAction>
#include <QDate>
#include <QTableWidget>

#include "Afmaken.h"
#include "Cellen.h"
#include "Experiment.h"
#include "Functies.h"
#include "Onderdelen.h"
#include "TabelRaster.h"
#include "Toestand.h"
#include "Uitvoer.h"
#include "VornForm.h"

namespace vorn {

namespace {

void VulTheorie(TDiagram& d, const std::vector<double>& kansen) {
  d.Theorie.fill(0);
  for (int i = d.Laag; i <= d.Hoog && i - d.Laag < MaxCategorieen; ++i)
    if (std::size_t(i - d.Laag) < kansen.size()) d.Theorie[std::size_t(i - d.Laag)] = kansen[std::size_t(i - d.Laag)];
}

}  // namespace

void VornForm::MaakUitvoerMenu() {
  uitvoer_ =
      new UitvoerMenu(this, {Tekst, Plaatje},
                      {[this] { return SchermAfbeelding(); },
                       [this] {
                         const ExperimentBeschrijving* e = HuidigExperiment(s_);
                         return VoorgesteldeNaam(e ? QString::fromUtf8(e->Titel) : windowTitle(), QDate::currentDate());
                       },
                       [this] { return EindTabel->isVisible() ? RasterRijen(*EindTabel) : TabelRijen{}; }});
  QAction* marken = uitvoer_->VoegSchakelaarToe(
      QStringLiteral("Theoretische vornen in grafiek"), QKeySequence(Qt::Key_T), [this] { return s_.TheorieInGrafiek; },
      [this](bool aan) { ZetTheorieInGrafiek(aan); });
  marken->setObjectName(QStringLiteral("TheorieInGrafiekActie"));
  QAction* verloop = uitvoer_->VoegSchakelaarToe(
      QStringLiteral("Verloop van de rel. freq."), QKeySequence(Qt::Key_V), [this] { return s_.VerloopTonen; },
      [this](bool aan) { ZetVerloopTonen(aan); });
  verloop->setObjectName(QStringLiteral("VerloopActie"));
}

void VornForm::ZetTheorieMarken(const Instellingen& inst) {
  const ExperimentBeschrijving* e = HuidigExperiment(s_);
  if (!e || !e->IsSimulatie()) return;
  VulTheorie(s_.Diagram1, e->Kansen(s_, inst));
  if (e->TweeGrafieken && e->Kansen2) VulTheorie(s_.Diagram2, e->Kansen2(s_, inst));
  s_.Diagram1.TheorieTonen = s_.Diagram2.TheorieTonen = s_.TheorieInGrafiek;
}

void VornForm::BeginVerloop() {
  const ExperimentBeschrijving* e = HuidigExperiment(s_);
  if (!e || !e->IsSimulatie()) return;
  QString runs = QString::fromUtf8(e->SimAantLabel).toLower();
  runs.remove(QLatin1Char(':'));
  for (TDiagram* d : {&s_.Diagram1, &s_.Diagram2}) {
    if (d == &s_.Diagram2 && !e->TweeGrafieken) {
      d->Verloop = TVerloop{};  // only the apples count a second chart
      break;
    }
    // The bar always shown red, or else the category with the largest vorn.
    int gevolgd = d == &s_.Diagram1 ? e->VasteMarkering : -1;
    if (gevolgd < d->Laag || gevolgd > d->Hoog) {
      gevolgd = d->Laag;
      for (int i = d->Laag; i <= d->Hoog && i - d->Laag < MaxCategorieen; ++i)
        if (d->Theorie[std::size_t(i - d->Laag)] > d->Theorie[std::size_t(gevolgd - d->Laag)]) gevolgd = i;
    }
    TVerloop& v = d->Verloop;
    v.Categorie = gevolgd;
    v.Vorn = d->Theorie[std::size_t(gevolgd - d->Laag)];
    v.Naam = TrimSpaties(d->AsNaam) + QStringLiteral(" = ") + d->Naam(gevolgd);
    v.RunNaam = TrimSpaties(runs);
    v.Tellingen.clear();
    v.Tellingen.reserve(std::size_t(std::max(0, s_.AantalGevraagd)));
  }
}

void VornForm::TekenEindGrafiekOpnieuw() {
  const ExperimentBeschrijving* e = HuidigExperiment(s_);
  // Without final charts of its own the series' last chart stands where it ran.
  if (e && !e->EindGrafieken)
    TekenGrafiek(s_, s_.PlaatjeBitmap, s_.TekenVak, s_.Diagram1, e->VasteMarkering);
  else
    TekenEindGrafieken(s_, EindTabel->isVisible() ? EindTabel->height() : 0);
  Plaatje->update();
}

void VornForm::ZetTheorieInGrafiek(bool aan) {
  s_.TheorieInGrafiek = aan;
  const ExperimentBeschrijving* e = HuidigExperiment(s_);
  if (!e || !e->IsSimulatie() || !s_.SerieGestart) return;
  s_.Diagram1.TheorieTonen = s_.Diagram2.TheorieTonen = aan;
  // A running series shows the change at its next tick; a finished one now.
  if (SerieCompleet()) TekenEindGrafiekOpnieuw();
}

void VornForm::ZetVerloopTonen(bool aan) {
  s_.VerloopTonen = aan;
  const ExperimentBeschrijving* e = HuidigExperiment(s_);
  if (!e || !e->IsSimulatie() || !s_.SerieGestart) return;
  // As the theory marks: a running series at its next chart, a finished one now.
  if (SerieCompleet()) TekenEindGrafiekOpnieuw();
}

QImage VornForm::SchermAfbeelding() {
  const QRect vak = Tekst->geometry().united(Plaatje->geometry());
  return grab(vak).toImage();
}

}  // namespace vorn
