// SPDX-License-Identifier: GPL-3.0-or-later
#include "Afmaken.h"

#include <QElapsedTimer>

#include "Cellen.h"
#include "Experiment.h"
#include "Functies.h"
#include "Grenswaarden.h"
#include "Kaal.h"
#include "Tekenen.h"

namespace vorn {

namespace {

void Blauw(Toestand& s, const QString& tekst, double rij, double grootte = 1, Bitmap* doek = nullptr) {
  SchrijfTekst(s, tekst, clBlue, false, s.Marge, rij, grootte, doek ? doek : &s.TekstBitmap);
}

bool Hertekenen(const Toestand& s, bool tekenen) {
  return (tekenen && s.AantalGedaan % 10 == 0) || s.AantalGedaan >= s.AantalGevraagd;
}

int klokGelezen = 0;

qint64 LeesNs(const QElapsedTimer& klok) {
  ++klokGelezen;
  return klok.nsecsElapsed();
}

// "Even afmaken !" and the series' settings on a cleared text side, the Galton board anew.
void SchrijfAfmaakBegin(Toestand& s, const Instellingen& inst, const QString& riskItem) {
  // Much of the screen stays as the series showed it: only what differs is shown again.
  const Opnemen tekst(s.TekstBitmap), plaatje(s.PlaatjeBitmap);
  VulBitmap(s, s.TekstBitmap, clBtnFace);
  SchrijfTekst(s, QStringLiteral("Even afmaken !"), clRed, false, s.Marge, 2, 1.5, &s.TekstBitmap);
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  if (e && e->AfmaakPlaatje) e->AfmaakPlaatje(s);
  SchrijfSerieInformatie(s, inst, riskItem);
}

}  // namespace

BerichtenPauze::BerichtenPauze(std::function<void()> verwerk) : verwerk_(std::move(verwerk)) { sinds_.start(); }

int AfmaakKlokGelezen() { return klokGelezen; }

void BerichtenPauze::NaRun(bool laatste) {
  if (!laatste) {
    if (++runs_ < KlokElk) return;
    runs_ = 0;
    if (LeesNs(sinds_) < PauzeNs) return;
  }
  if (verwerk_) verwerk_();
  sinds_.start();
  runs_ = 0;
}

void SchrijfSerieInformatie(Toestand& s, const Instellingen& inst, const QString& riskItem, bool klaar, Bitmap* doek) {
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  if (!e || !e->Informatie) return;
  for (const InfoRegel& r : e->Informatie(s, inst, riskItem))
    if (klaar || !r.AlleenKlaar) Blauw(s, r.Tekst, r.Rij, r.Grootte, doek);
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
  // What the run counts besides its charts (Risk's cross table) is counted every run, but drawn
  // only with the chart, all at once.
  const ExperimentBeschrijving& e = *HuidigExperiment(s);
  if (e.TelBij) e.TelBij(s);
  if (!Hertekenen(s, tekenen)) return false;
  if (e.TekenTelling) e.TekenTelling(s);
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
  int runs = 0;  // since the clock was last read
  bool tekenen = false, begonnen = false, getoond = false;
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
    // Once a frame has passed, the chart is drawn at the next tenth run.
    if (!tekenen && ++runs >= KlokElk) {
      runs = 0;
      tekenen = LeesNs(klok) - getekend >= qint64(BeeldMs) * 1'000'000;
    }
    if (tekenen && !begonnen) {
      SchrijfAfmaakBegin(s, inst, riskItem);
      begonnen = true;
    }
    if (AfmaakRun(s, inst, laatste ? stil : scherm, tekenen)) {
      getekend = LeesNs(klok);
      tekenen = false;
      if (!getoond && !laatste) toon();
    }
    if (scherm.VerwerkBerichten) scherm.VerwerkBerichten();
  }
  toon();
}

double SchrijfKlaarTeksten(Toestand& s, const Instellingen& inst, const QString& riskItem, Bitmap* doek) {
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  const int r = e ? e->KlaarRij : 7;
  SchrijfTekst(s, QStringLiteral("Klaar !"), clRed, false, s.Marge, r, 1.5, doek ? doek : &s.TekstBitmap);
  SchrijfSerieInformatie(s, inst, riskItem, true, doek);
  Blauw(s, QStringLiteral("Geef het aantal nieuwe"), r + 2, 1, doek);
  Blauw(s, QString::fromUtf8(e ? e->NieuweRuns : "simulaties in."), r + 3, 1, doek);
  return r + 4;
}

void TekenEindGrafieken(Toestand& s, int tabelHoogte) {
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  const auto teken = e ? e->EindGrafieken : EenEindGrafiek;
  if (!teken) return;  // the picture the series left stays, as Risk's chart and cross table do
  VulBitmap(s, s.PlaatjeBitmap, clBtnFace);
  KaderBitmap(s, s.PlaatjeBitmap, clBlack);
  teken(s, tabelHoogte);
}

}  // namespace vorn
