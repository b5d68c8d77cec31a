// SPDX-License-Identifier: GPL-3.0-or-later
#include "Experiment.h"

#include <algorithm>
#include <array>

#include "Diagram.h"
#include "ExperimentTeksten.h"
#include "Experimenten.h"
#include "Functies.h"
#include "Toestand.h"

namespace vorn {

namespace {

// ---- Drawing areas on the work bitmaps

struct Maten {
  int pw, ph, tw, th, m, r;
};
Maten Meet(const Toestand& s) {
  return {s.PlaatjeBitmap.Width(),
          s.PlaatjeBitmap.Height(),
          s.TekstBitmap.Width(),
          s.TekstBitmap.Height(),
          s.Marge,
          s.RegelHoogte};
}

void VakHeelPlaatje(Toestand& s) {
  const Maten v = Meet(s);
  s.TekenVak = TRect{v.m, v.m, v.pw - v.m, v.ph - v.m};
}
void VakRisk(Toestand& s) {
  const Maten v = Meet(s);
  s.TekenVak = TRect{v.m, v.m, v.pw - v.m, v.ph / 4};
}
void VakGalton(Toestand& s) {
  const Maten v = Meet(s);
  s.TekenVak2 = TRect{v.m, v.m, v.pw - v.m, Rond(2.0 * v.ph / 3)};
  s.TekenVak = TRect{v.m, Rond(0.65 * s.TekenVak2.Bottom) + v.m, v.pw - v.m, v.ph - 1};
}
// Below the four rows of heading the portraits and the lotto draw write.
void VakOnderKop(Toestand& s) {
  const Maten v = Meet(s);
  s.TekenVak = TRect{v.m, 5 * v.r + v.m, v.tw - v.m, v.th - v.m};
}
// With replacement above, without below, each under its heading.
void VakAppels(Toestand& s) {
  const Maten v = Meet(s);
  const int h = (v.th - 2 * v.m - 4 * v.r) / 2;
  s.TekenVak = TRect{v.m, v.r + v.m, v.tw - v.m, h + v.r + v.m};
  s.TekenVak2 = TRect{v.m, h + 4 * v.r + v.m, v.tw - v.m, v.th - v.m};
}
void VakGeen(Toestand&) {}

// ---- Chart categories

void Beschrijf(const Toestand& s, TDiagram& d, int laag, int hoog, bool liggend, double stap, const char* asNaam) {
  d.Laag = laag;
  d.Hoog = std::min(hoog, laag + MaxCategorieen - 1);
  d.Tussenruimte = Rond(2 * s.Schaal);
  d.Procent = true;
  d.Maximum = 1.0;
  d.Stap = stap;
  d.Liggend = liggend;
  d.WaardeNaam = QStringLiteral("rel. freq.");
  d.AsNaam = QString::fromUtf8(asNaam);
  for (int i = d.Laag; i <= d.Hoog; ++i) {
    d.Waarde(i) = 0;
    d.Naam(i) = QString::number(i);
  }
}

void CatSom(const Toestand& s, const Instellingen& inst, TDiagram& d) {
  const int n = inst.SteenWaarde;
  Beschrijf(s, d, n, 6 * n, false, 0.05, "    som");
}
void CatRisk(const Toestand& s, const Instellingen&, TDiagram& d) {
  Beschrijf(s, d, 0, 1, true, 0.1, "  Winnaar");
  d.Naam(0) = QStringLiteral("Ad");
  d.Naam(1) = QStringLiteral("Dik");
}
// The Galton board counts the boxes from 1.
void CatGalton(const Toestand& s, const Instellingen& inst, TDiagram& d) {
  const int n = inst.SteenWaarde;
  Beschrijf(s, d, 0, n, false, 0.2, "bakje");
  d.WaardeNaam = QStringLiteral("rel.freq.");
  for (int i = d.Laag; i <= d.Hoog; ++i) d.Naam(i) = QString::number(i + 1);
}
void CatEnen(const Toestand& s, const Instellingen& inst, TDiagram& d) {
  Beschrijf(s, d, 0, inst.SteenWaarde, true, 0.1, "    enen");
}
void CatMunten(const Toestand& s, const Instellingen& inst, TDiagram& d) {
  Beschrijf(s, d, 0, inst.SteenWaarde, false, 0.1, "   kop");
}
void CatPortretten(const Toestand& s, const Instellingen& inst, TDiagram& d) {
  Beschrijf(s, d, 0, inst.SteenWaarde, false, 0.1, " Goed");
}
// k right, then the two prizes: k − 1 right with the extra ball, and all k right.
void CatLotto(const Toestand& s, const Instellingen&, TDiagram& d) {
  const int k = Rond(s.KopVornWaarde);
  Beschrijf(s, d, 0, k + 1, false, 0.1, " Goed");
  if (k >= d.Laag && k + 1 <= d.Hoog) {
    d.Naam(k) = QStringLiteral("1e");
    d.Naam(k + 1) = QStringLiteral("2e");
  }
}
void CatPoker(const Toestand& s, const Instellingen&, TDiagram& d) {
  static const std::array<const char*, 9> namen = {
      "Poker", "Carré", "Grote straat", "Kleine Straat", "Full House", "3 Dezelfde", "2 Paar", "1 Paar", "Rommel"};
  Beschrijf(s, d, 0, 8, true, 0.1, "   Resultaat");
  for (int i = 0; i <= 8; ++i) d.Naam(i) = QString::fromUtf8(namen[std::size_t(i)]);
}
void CatAppels(const Toestand& s, const Instellingen& inst, TDiagram& d) {
  Beschrijf(s, d, 0, inst.PakWaarde, false, 0.1, " Rot");
}
void CatGeen(const Toestand&, const Instellingen&, TDiagram&) {}

// ---- Theory sections of the lessons

int SectieSteen(int steen, int) { return steen; }
int SectieRisk(int, int item) { return item + 1; }
int SectieTotVier(int steen, int) { return std::min(steen, 4); }
int SectiePortretten(int steen, int) { return steen > 4 ? 5 : steen; }
int SectieEen(int, int) { return 1; }
int SectieNul(int, int) { return 0; }

const std::array<ExperimentBeschrijving, AantalExperimenten> experimenten = {{
    {Experiment::SomOgen,
     "Som van de Ogen",
     {"Aantal dobbelstenen:", 1, 3, 2, "|Geef het aantal dobbelstenen in"},
     {KopSoort::Geen, "", 0, ""},
     "Aantal simulaties:",
     false,
     false,
     false,
     0,
     IntroSomOgen,
     VakHeelPlaatje,
     CatSom,
     RunWist::Tekst,
     false,
     -1,
     SomOgenLangzaam,
     SomOgenSnel,
     SomOgenKaal,
     SectieSteen},
    {Experiment::Risk,
     "Ad en Dik spelen Risk",
     {"", 1, 3, 1, ""},
     {KopSoort::Geen, "", 0, ""},
     "Aantal simulaties:",
     true,
     false,
     false,
     0,
     IntroRisk,
     VakRisk,
     CatRisk,
     RunWist::Tekst,
     false,
     1,
     RiskLangzaam,
     RiskSnel,
     RiskKaal,
     SectieRisk},
    {Experiment::Galton,
     "Het Galtonbord",
     {"Aantal keer vallen:", 2, 8, 5, "|Geef het aantal keer vallen in"},
     {KopSoort::Kans, "Vorn op rechtsaf:", 0.5, "|Geef de vorn voor rechtsaf in"},
     "Aantal balletjes:",
     false,
     false,
     false,
     0,
     IntroGalton,
     VakGalton,
     CatGalton,
     RunWist::Tekst,
     false,
     -1,
     GaltonLangzaam,
     GaltonSnel,
     GaltonKaal,
     SectieTotVier},
    {Experiment::Enen,
     "Enen gooien",
     {"Aantal dobbelstenen:", 1, 16, 4, "|Geef het aantal dobbelstenen in"},
     {KopSoort::Geen, "", 0, ""},
     "Aantal simulaties:",
     false,
     false,
     false,
     0,
     IntroEnen,
     VakHeelPlaatje,
     CatEnen,
     RunWist::Tekst,
     false,
     -1,
     EnenLangzaam,
     EnenSnel,
     EnenKaal,
     SectieTotVier},
    {Experiment::Munten,
     "Kop of Munt",
     {"Aantal munten:", 2, 12, 6, "|Geef het aantal munten in"},
     {KopSoort::Kans, "Vorn op kop:", 0.5, "|Geef de vorn op KOP in"},
     "Aantal simulaties:",
     false,
     false,
     false,
     0,
     IntroMunten,
     VakHeelPlaatje,
     CatMunten,
     RunWist::Tekst,
     false,
     -1,
     MuntenLangzaam,
     MuntenSnel,
     MuntenKaal,
     SectieTotVier},
    {Experiment::Portretten,
     "Portretten raden",
     {"Aantal leraren:", 2, 10, 6, "|Geef het aantal foto's in"},
     {KopSoort::Geen, "", 0, ""},
     "Aantal simulaties:",
     false,
     false,
     false,
     0,
     IntroPortretten,
     VakOnderKop,
     CatPortretten,
     RunWist::Plaatje,
     true,
     -1,
     PortrettenLangzaam,
     PortrettenSnel,
     PortrettenKaal,
     SectiePortretten},
    // Three balls at least: two are drawn and one extra ball.
    {Experiment::Lotto,
     "Lotto",
     {"Aantal lottoballen:", 3, LottoBallenMax, 20, "|Geef het aantal lottoballen in"},
     {KopSoort::Trekken, "Aantal te trekken:", 4, "|Hoeveel ballen worden getrokken?"},
     "Aantal simulaties:",
     false,
     true,
     false,
     0,
     IntroLotto,
     VakOnderKop,
     CatLotto,
     RunWist::Niets,
     true,
     -1,
     LottoLangzaam,
     LottoSnel,
     LottoKaal,
     SectieEen},
    {Experiment::Poker,
     "Poker met Dobbelstenen",
     {"", 1, 3, 1, ""},
     {KopSoort::Geen, "", 0, ""},
     "Aantal worpen:",
     false,
     false,
     false,
     0,
     IntroPoker,
     VakHeelPlaatje,
     CatPoker,
     RunWist::Tekst,
     false,
     -1,
     PokerLangzaam,
     PokerSnel,
     PokerKaal,
     SectieNul},
    {Experiment::Appels,
     "Vergelijken mét en zonder terugleggen",
     {"Aantal appels in kist", 4, 100, 14, "|Geef het aantal appels in de kist in"},
     {KopSoort::Rotte, "Aantal rotte appels", 6, "|Hoeveel appels zijn rot ?"},
     "Aantal simulaties:",
     false,
     false,
     true,
     10,
     IntroAppels,
     VakAppels,
     CatAppels,
     RunWist::Niets,
     true,
     -1,
     AppelsLangzaam,
     AppelsSnel,
     AppelsKaal,
     SectieEen},
    {Experiment::BinomHyper,
     "Vergelijken Hypergeometrische & Binomiale Verdeling",
     {"Aantal appels in kist", 2, 10000, 10, "|Geef het aantal appels in de kist in"},
     {KopSoort::Rotte, "Aantal rotte appels", 3, "|Hoeveel appels zijn rot ?"},
     nullptr,
     false,
     false,
     true,
     40,
     IntroBinomHyper,
     VakGeen,
     CatGeen,
     RunWist::Niets,
     false,
     -1,
     nullptr,
     nullptr,
     nullptr,
     SectieEen},
    {Experiment::BinomNormaal,
     "Vergelijken Binomiale & Normale Verdeling",
     {"Aantal experimenten   n = ", 4, 1000, 30, "|Aantal herhalingen"},
     {KopSoort::Kans, "Succesvorn                 p = ", 0.4, "|Succesvorn ?"},
     nullptr,
     false,
     false,
     false,
     0,
     IntroBinomNormaal,
     VakGeen,
     CatGeen,
     RunWist::Niets,
     false,
     -1,
     nullptr,
     nullptr,
     nullptr,
     SectieNul},
}};

}  // namespace

const ExperimentBeschrijving* ZoekExperiment(int nr) {
  if (nr < 1 || nr > AantalExperimenten) return nullptr;
  return &experimenten[std::size_t(nr - 1)];
}

const ExperimentBeschrijving& Beschrijving(Experiment e) { return experimenten[std::size_t(int(e) - 1)]; }

const ExperimentBeschrijving* HuidigExperiment(const Toestand& s) { return ZoekExperiment(s.SimulatieNr); }

int TheorieSectie(int nr, int steenWaarde, int riskItem) {
  const ExperimentBeschrijving* e = ZoekExperiment(nr);
  return e ? e->TheorieSectie(steenWaarde, riskItem) : steenWaarde;
}

bool IsExperiment(const Toestand& s, Experiment e) { return s.SimulatieNr == int(e); }

}  // namespace vorn
