// SPDX-License-Identifier: GPL-3.0-or-later
#include "Afmaken.h"

#include <QElapsedTimer>
#include <cmath>

#include "Cellen.h"
#include "Dobbelstenen.h"
#include "Experiment.h"
#include "Functies.h"
#include "Galton.h"
#include "Kaal.h"
#include "Staafdiagram.h"
#include "Tekenen.h"

namespace vorn {

namespace {

void Blauw(Toestand& s, const QString& tekst, double rij, double grootte = 1) {
  SchrijfTekst(s, tekst, clBlue, false, s.Marge, rij, grootte, &s.TekstBitmap);
}

bool Hertekenen(const Toestand& s, bool tekenen) {
  return (tekenen && s.AantalGedaan % 10 == 0) || s.AantalGedaan >= s.AantalGevraagd;
}

// "Even afmaken !" and the series' settings on a cleared text side, the Galton board anew.
void SchrijfAfmaakBegin(Toestand& s, const Instellingen& inst, const QString& riskItem) {
  // Much of the screen stays as the series showed it: only what differs is shown again.
  const Opnemen tekst(s.TekstBitmap), plaatje(s.PlaatjeBitmap);
  VulBitmap(s, s.TekstBitmap, clBtnFace);
  SchrijfTekst(s, QStringLiteral("Even afmaken !"), clRed, false, s.Marge, 2, 1.5, &s.TekstBitmap);
  if (IsExperiment(s, Experiment::Galton)) TekenGaltonBord(s, s.GaltonHoogte, s.TekenVak2, s.PlaatjeBitmap);
  SchrijfSerieInformatie(s, inst, riskItem);
}

}  // namespace

BerichtenPauze::BerichtenPauze(std::function<void()> verwerk) : verwerk_(std::move(verwerk)) { sinds_.start(); }

void BerichtenPauze::NaRun(bool laatste) {
  if (!laatste && sinds_.nsecsElapsed() < PauzeNs) return;
  if (verwerk_) verwerk_();
  sinds_.start();
}

QString RiskAd(const QString& item) { return item.left(17); }

QString RiskDik(const QString& item) { return item.mid(19, 25); }

void SchrijfSerieInformatie(Toestand& s, const Instellingen& inst, const QString& riskItem) {
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  if (!e) return;
  const QString n = QString::number(inst.SteenWaarde);
  switch (e->Soort) {
    case Experiment::SomOgen:
    case Experiment::Enen:
      Blauw(s, QStringLiteral("Aantal dobbelstenen: ") + n, 5);
      break;
    case Experiment::Risk:
      Blauw(s, RiskAd(riskItem), 5);
      Blauw(s, RiskDik(riskItem), 6);
      break;
    case Experiment::Galton:
      Blauw(s, QStringLiteral("Vorn rechtsaf = ") + inst.KopVornTekst, 6);
      Blauw(s, n + QStringLiteral(" keer vallen op Galtonbord."), 5);
      break;
    case Experiment::Munten:
      Blauw(s, QStringLiteral("Vorn op KOP = ") + inst.KopVornTekst, 5);
      Blauw(s, QStringLiteral("Aantal munten: ") + n, 6);
      break;
    default:
      break;
  }
}

bool AfmaakRun(Toestand& s, const Instellingen& inst, const SerieScherm& scherm, bool tekenen) {
  const KaleUitkomst uit = KaleRun(s, inst);
  if (uit.Categorie < 0) {  // not an experiment with runs: nothing can ever complete it
    s.AantalGedaan = s.AantalGevraagd;
    return false;
  }
  const bool tweeGrafieken = uit.Categorie2 >= 0;
  TelIn(s.Diagram1, uit.Categorie);
  if (tweeGrafieken) TelIn(s.Diagram2, uit.Categorie2);
  ++s.AantalGedaan;
  // The Risk cross table is counted every run but written only with the chart, all at once.
  const bool risk = IsExperiment(s, Experiment::Risk);
  if (risk) RiskTel(s);
  if (!Hertekenen(s, tekenen)) return false;
  if (risk) TekenRiskTabel(s);
  const ExperimentBeschrijving& e = *HuidigExperiment(s);
  if (e.GrafiekOpTekst) {
    if (tweeGrafieken) TekenGrafiek(s, s.TekstBitmap, s.TekenVak2, s.Diagram2, -1);
    TekenGrafiek(s, s.TekstBitmap, s.TekenVak, s.Diagram1, -1);
    if (scherm.ToonTekst) scherm.ToonTekst();
  } else {
    TekenGrafiek(s, s.PlaatjeBitmap, s.TekenVak, s.Diagram1, e.VasteMarkering);
    if (scherm.ToonPlaatje) scherm.ToonPlaatje();
  }
  return true;
}

void AfmaakLus(Toestand& s, const Instellingen& inst, const QString& riskItem, const SerieScherm& scherm) {
  // A run that the slow step had drawn but not yet counted is not counted twice.
  int gedaan = 0;
  for (int i = s.Diagram1.Laag; i <= s.Diagram1.Hoog && i - s.Diagram1.Laag < MaxCategorieen; ++i)
    gedaan += Rond(s.Diagram1.Waarde(i));
  s.AantalGedaan = gedaan;

  if (scherm.ZetStatus) scherm.ZetStatus(QStringLiteral("Simulatie versneld afmaken"));
  s.Afmaken = -1;
  // The screen still shows the series as it was. A finish shorter than a frame shows only its
  // end; a longer one writes its start texts a frame after the start and shows them with its
  // first new chart. The last run's chart is shown after the loop, with what the end of the
  // series draws next.
  QElapsedTimer klok;
  klok.start();
  qint64 getekend = 0;
  bool begonnen = false, getoond = false;
  const auto toon = [&] {
    if (scherm.ToonPlaatje) scherm.ToonPlaatje();
    if (scherm.ToonTekst) scherm.ToonTekst();
    getoond = true;
  };
  SerieScherm stil = scherm;
  stil.ToonTekst = nullptr;
  stil.ToonPlaatje = nullptr;
  while (s.AantalGedaan < s.AantalGevraagd && s.Afmaken) {
    const bool laatste = s.AantalGedaan + 1 >= s.AantalGevraagd;
    const bool tekenen = klok.elapsed() - getekend >= BeeldMs;
    if (tekenen && !begonnen) {
      SchrijfAfmaakBegin(s, inst, riskItem);
      begonnen = true;
    }
    if (AfmaakRun(s, inst, laatste ? stil : scherm, tekenen)) {
      getekend = klok.elapsed();
      if (!getoond && !laatste) toon();
    }
    if (scherm.VerwerkBerichten) scherm.VerwerkBerichten();
  }
  toon();
}

double EindTop(const Toestand& s, const TDiagram& d) {
  if (s.AantalGedaan <= 0) return 1.0;
  return MinReal(1.0, (std::trunc(double(MaxWaarde(s, d)) / s.AantalGedaan * 10) + 1) * 0.1);
}

double SchrijfKlaarTeksten(Toestand& s, const Instellingen& inst, const QString& riskItem) {
  const bool appels = IsExperiment(s, Experiment::Appels);
  const int r = appels ? 4 : 7;
  SchrijfTekst(s, QStringLiteral("Klaar !"), clRed, false, s.Marge, r, 1.5, &s.TekstBitmap);
  SchrijfSerieInformatie(s, inst, riskItem);
  if (IsExperiment(s, Experiment::Lotto))
    Blauw(s, QStringLiteral("Lotto ") + inst.KopVornTekst + QStringLiteral(" uit ") + QString::number(inst.SteenWaarde),
          5, 1.5);
  if (appels) {
    Blauw(s, QStringLiteral("Aantal appels: ") + QString::number(inst.SteenWaarde), 1);
    Blauw(s, QStringLiteral("Aantal rot: ") + QString::number(Rond(s.KopVornWaarde)), 2);
    Blauw(s, QStringLiteral("Aantal pakken: ") + QString::number(inst.PakWaarde), 3);
  }
  Blauw(s, QStringLiteral("Geef het aantal nieuwe"), r + 2);
  Blauw(s, IsExperiment(s, Experiment::Galton) ? QStringLiteral("balletjes in.") : QStringLiteral("simulaties in."),
        r + 3);
  return r + 4;
}

void TekenEindGrafieken(Toestand& s, int tabelHoogte) {
  if (IsExperiment(s, Experiment::Risk)) return;  // the Risk chart and cross table stay as they are
  VulBitmap(s, s.PlaatjeBitmap, clBtnFace);
  KaderBitmap(s, s.PlaatjeBitmap, clBlack);
  const int m = s.Marge;
  if (IsExperiment(s, Experiment::Appels)) {
    const double top = MaxReal(EindTop(s, s.Diagram1), EindTop(s, s.Diagram2));
    for (TDiagram* d : {&s.Diagram1, &s.Diagram2}) {
      d->Maximum = top;
      d->Stap = 0.05;
    }
    // As wide as the text side: their captions stand to the right of them.
    const GrafiekVakken vakken = TweeGrafieken(s, s.TekstBitmap.Width());
    TekenGrafiek(s, s.PlaatjeBitmap, vakken.Onder, s.Diagram2, s.Uitkomst);
    TekenGrafiek(s, s.PlaatjeBitmap, vakken.Boven, s.Diagram1, s.Uitkomst);
    Bitmap* p = &s.PlaatjeBitmap;
    SchrijfTekst(s, QStringLiteral("Met"), clRed, false, TekstRechts, 2.5, 1.5, p);
    SchrijfTekst(s, QStringLiteral("terugleggen"), clRed, false, TekstRechts, 4, 1.5, p);
    SchrijfTekst(s, QStringLiteral("(Binomiaal)"), clBlue, false, TekstRechts, 5.5, 1, p);
    SchrijfTekst(s, QStringLiteral("Zonder"), clRed, false, TekstRechts, 18, 1.5, p);
    SchrijfTekst(s, QStringLiteral("terugleggen"), clRed, false, TekstRechts, 19.5, 1.5, p);
    SchrijfTekst(s, QStringLiteral("(Hypergeometrisch)"), clBlue, false, TekstRechts, 21, 1, p);
    return;
  }
  s.Diagram1.Maximum = EindTop(s, s.Diagram1);
  s.Diagram1.Stap = 0.05;
  const int pw = s.PlaatjeBitmap.Width(), ph = s.PlaatjeBitmap.Height();
  TekenGrafiek(s, s.PlaatjeBitmap, TRect{m, 2 * m + tabelHoogte, pw - m, ph - m}, s.Diagram1, -1);
}

}  // namespace vorn
