// SPDX-License-Identifier: GPL-3.0-or-later
#include "Experiment.h"

#include <algorithm>
#include <array>

#include "Diagram.h"
#include "Dobbelstenen.h"
#include "ExperimentTabel.h"
#include "ExperimentTeksten.h"
#include "Experimenten.h"
#include "Functies.h"
#include "Grenzen.h"
#include "Kansen.h"
#include "Toestand.h"
#include "Verdelingen.h"

namespace vorn {

namespace {

// ---- Drawing areas on the work bitmaps

struct Maten {
  // Width and height of the picture side, width and height of the text side, the margin and the
  // height of a text row, all in pixels.
  int pw, ph, tw, th, m, r;
};
// The values are matched to the fields of Maten by position, so both orders must change together.
// It measures anew on each call, so the areas follow bitmaps that have changed size.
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
  // The chart ends at a quarter of the height because the cross table starts at a third of it
  // (RiskTabelBoven): at 600 pixels the chart stops at 150 and the table's heading row stands at
  // 200.
  s.TekenVak = TRect{v.m, v.m, v.pw - v.m, v.ph / 4};
}
void VakGalton(Toestand& s) {
  const Maten v = Meet(s);
  // TekenVak2 has to be set first, as the top of TekenVak is taken from its bottom. The two areas
  // overlap: at 600 pixels high TekenVak2 ends at 400 and TekenVak starts a margin below 260.
  s.TekenVak2 = TRect{v.m, v.m, v.pw - v.m, Rond(2.0 * v.ph / 3)};
  s.TekenVak = TRect{v.m, Rond(0.65 * s.TekenVak2.Bottom) + v.m, v.pw - v.m, v.ph - 1};
}
// Below the four rows of heading the portraits and the lotto draw write.
void VakOnderKop(Toestand& s) {
  const Maten v = Meet(s);
  // This area is measured on the text side, unlike those above, and goes with GrafiekOpTekst in
  // the table below. Five rows are kept free, one more than the heading fills.
  s.TekenVak = TRect{v.m, 5 * v.r + v.m, v.tw - v.m, v.th - v.m};
}
// With replacement above, without below, each under its heading.
void VakAppels(Toestand& s) {
  const Maten v = Meet(s);
  // What is left after two margins and four text rows is shared by the two charts. With th 620, m
  // 10 and r 20, h is 260: the upper chart runs from 30 to 290, the lower from 350 to 610, and the
  // three rows between them hold the second heading.
  const int h = (v.th - 2 * v.m - 4 * v.r) / 2;
  s.TekenVak = TRect{v.m, v.r + v.m, v.tw - v.m, h + v.r + v.m};
  s.TekenVak2 = TRect{v.m, h + 4 * v.r + v.m, v.tw - v.m, v.th - v.m};
}
// The two comparisons of distributions run no series, so TekenVak and TekenVak2 stay as they were.
void VakGeen(Toestand&) {}
// The lessons draw the Galton board lower than a series does, over the table's place.
void LesVakGalton(Toestand& s) {
  const Maten v = Meet(s);
  // The bottom lies a quarter of the height below the picture's edge: at 600 pixels the area runs
  // from 300 to 750.
  s.TekenVak = TRect{v.m, v.ph / 2, v.pw - v.m, v.ph * 5 / 4};
}

// ---- Chart categories

void Beschrijf(const Toestand& s, TDiagram& d, int laag, int hoog, bool liggend, double stap, const char* asNaam) {
  // Every Cat function with a chart calls this first and then changes what differs, because it
  // overwrites all names, numbers and counts. Calling it on a chart in use throws its series away.
  d.Laag = laag;
  // The names and numbers have room for MaxCategorieen, so a longer range loses its highest
  // categories. Callers that name a category near the top must check Hoog themselves, as CatLotto
  // does.
  d.Hoog = std::min(hoog, laag + MaxCategorieen - 1);
  d.Tussenruimte = Rond(2 * s.Schaal);
  d.Procent = true;
  // The axis runs to 100 % during the series; EindTop brings it down for a final chart.
  d.Maximum = 1.0;
  d.Stap = stap;
  d.Liggend = liggend;
  d.WaardeNaam = QStringLiteral("rel. freq.");
  d.AsNaam = QString::fromUtf8(asNaam);
  d.MetGetallen = true;
  d.Getallen.fill(0);
  for (int i = d.Laag; i <= d.Hoog; ++i) {
    // Waarde and Naam take the category itself, while Getallen is indexed from Laag. For two dice
    // Laag is 2, so the number of category 7 stands in Getallen[5].
    d.Waarde(i) = 0;
    d.Naam(i) = QString::number(i);
    d.Getallen[std::size_t(i - d.Laag)] = i;
  }
  // The counts kept for the course belong to the old series and go with it. A category to follow
  // must be set after this call.
  d.Verloop = TVerloop{};
}

void CatSom(const Toestand& s, const Instellingen& inst, TDiagram& d) {
  // The lowest sum is all ones, the highest all sixes: two dice give the categories 2 to 12.
  const int n = inst.SteenWaarde;
  Beschrijf(s, d, n, 6 * n, false, 0.05, "    som");
}
void CatRisk(const Toestand& s, const Instellingen&, TDiagram& d) {
  Beschrijf(s, d, 0, 1, true, 0.1, "  Winnaar");
  // The categories are names here, so there are no numbers to reckon with. Their order is the one
  // RiskTrekking gives: 0 when Ad wins, 1 for Dik.
  d.MetGetallen = false;
  d.Naam(0) = QStringLiteral("Ad");
  d.Naam(1) = QStringLiteral("Dik");
}
// The Galton board counts the boxes from 1.
void CatGalton(const Toestand& s, const Instellingen& inst, TDiagram& d) {
  const int n = inst.SteenWaarde;
  Beschrijf(s, d, 0, n, false, 0.2, "bakje");
  d.WaardeNaam = QStringLiteral("rel.freq.");
  // Only the label and the number move up by one; the category stays the index in the counts and
  // in KansGalton. Five falls give the categories 0 to 5, shown as boxes 1 to 6.
  for (int i = d.Laag; i <= d.Hoog; ++i) {
    d.Naam(i) = QString::number(i + 1);
    d.Getallen[std::size_t(i - d.Laag)] = i + 1;
  }
}
void CatEnen(const Toestand& s, const Instellingen& inst, TDiagram& d) {
  // The count of ones may be 0, so n dice need n + 1 categories, 17 for the 16 dice the table
  // allows.
  Beschrijf(s, d, 0, inst.SteenWaarde, true, 0.1, "    enen");
}
void CatMunten(const Toestand& s, const Instellingen& inst, TDiagram& d) {
  Beschrijf(s, d, 0, inst.SteenWaarde, false, 0.1, "   kop");
}
void CatPortretten(const Toestand& s, const Instellingen& inst, TDiagram& d) {
  Beschrijf(s, d, 0, inst.SteenWaarde, false, 0.1, " Goed");
}
// 0 to k − 1 right, then the two prizes: all k right, and k − 1 right with the extra ball, which
// counts as k − 1 right numbers.
void CatLotto(const Toestand& s, const Instellingen&, TDiagram& d) {
  // KopVornWaarde holds the number of balls to draw here, where the Galton board and the coins
  // keep a chance in it.
  const int k = Rond(s.KopVornWaarde);
  Beschrijf(s, d, 0, k + 1, false, 0.1, " Goed");
  // Beschrijf may have cut the range short; the prizes are named only when both categories are
  // still in the chart.
  if (k >= d.Laag && k + 1 <= d.Hoog) {
    d.Naam(k) = QStringLiteral("1e");
    d.Naam(k + 1) = QStringLiteral("2e");
    // With k = 4 the names are 0, 1, 2, 3, 1e, 2e and the numbers 0, 1, 2, 3, 4, 3, so the second
    // prize weighs as three right numbers.
    d.Getallen[std::size_t(k + 1 - d.Laag)] = k - 1;
  }
}
void CatPoker(const Toestand& s, const Instellingen&, TDiagram& d) {
  // The order must stay that of PokerKlasse, whose result is used as the category: 0 is poker, 8
  // is nothing of value.
  static const std::array<const char*, 9> namen = {
      "Poker", "Carré", "Grote straat", "Kleine Straat", "Full House", "3 Dezelfde", "2 Paar", "1 Paar", "Rommel"};
  Beschrijf(s, d, 0, 8, true, 0.1, "   Resultaat");
  d.MetGetallen = false;
  for (int i = 0; i <= 8; ++i) d.Naam(i) = QString::fromUtf8(namen[std::size_t(i)]);
}
void CatAppels(const Toestand& s, const Instellingen& inst, TDiagram& d) {
  Beschrijf(s, d, 0, inst.PakWaarde, false, 0.1, " Rot");
}
void CatGeen(const Toestand&, const Instellingen&, TDiagram&) {}

// ---- Theoretical chances of the categories

std::vector<double> Binomiaal(int n, double p) {
  // Element i is the chance of i successes, so there are n + 1 elements, in the order of a chart
  // that starts at category 0.
  std::vector<double> k;
  for (int i = 0; i <= n; ++i) k.push_back(BinomPmf(n, i, p));
  return k;
}

std::vector<double> KansSom(const Toestand&, const Instellingen& inst) { return SomKansen(inst.SteenWaarde); }
std::vector<double> KansRisk(const Toestand&, const Instellingen& inst) {
  const double ad = RiskKansAd(RiskStenenAd(inst.RiskItem), RiskStenenDik(inst.RiskItem));
  // Dik gets all that Ad does not win, ties included, just as RiskTrekking counts them.
  return {ad, 1 - ad};
}
std::vector<double> KansGalton(const Toestand& s, const Instellingen& inst) {
  // The coins use this function too: heads take the place of a turn to the right, and both chances
  // come from KopVornWaarde.
  return Binomiaal(inst.SteenWaarde, s.KopVornWaarde);
}
std::vector<double> KansEnen(const Toestand&, const Instellingen& inst) { return Binomiaal(inst.SteenWaarde, 1.0 / 6); }
std::vector<double> KansPortretten(const Toestand&, const Instellingen& inst) {
  std::vector<double> k;
  for (int i = 0; i <= inst.SteenWaarde; ++i) k.push_back(PortretKans(inst.SteenWaarde, i));
  return k;
}
// 0 to k − 2 right, k − 1 right without the extra ball, then the first and the second prize.
std::vector<double> KansLotto(const Toestand& s, const Instellingen& inst) {
  // k must be at least 1, as k − 1 is used as an index below.
  const int k = LottoTrek(s.KopVornWaarde);
  const LottoKansen l = Lotto(LottoBallen(inst), k);
  std::vector<double> kansen(l.Goed.begin(), l.Goed.end());
  // Drawing k − 1 right with the extra ball is the second prize and has its own category; left in
  // here, it would count twice and the chances would add up to more than 1.
  kansen[std::size_t(k - 1)] = l.BijnaZonderExtra;
  // Goed has to end at k right for this one to land on category k + 1, where CatLotto has the
  // second prize.
  kansen.push_back(l.TweedePrijs);
  return kansen;
}
std::vector<double> KansPoker(const Toestand&, const Instellingen&) {
  // The chances are copied in the order PokerKansen gives them, which has to be that of CatPoker's
  // categories.
  const std::array<double, PokerKlassen> k = PokerKansen();
  return {k.begin(), k.end()};
}
std::vector<double> KansAppels(const Toestand& s, const Instellingen& inst) {
  // Each draw has the same share of rotten apples, as the apple goes back: 6 of 14 gives 0.43. An
  // empty crate gets 0 instead of a division by zero.
  return Binomiaal(inst.PakWaarde, inst.SteenWaarde == 0 ? 0.0 : s.KopVornWaarde / inst.SteenWaarde);
}
// The sample without replacement: hypergeometric.
std::vector<double> KansAppelsZonder(const Toestand& s, const Instellingen& inst) {
  std::vector<double> k;
  // The arguments are the crate, its rotten apples, the apples taken and the rotten ones among
  // them. Taking 2 from 14 with 6 rotten gives two rotten ones a chance of 0.165, against 0.184
  // with replacement.
  for (int i = 0; i <= inst.PakWaarde; ++i)
    k.push_back(HyperPmf(inst.SteenWaarde, Rond(s.KopVornWaarde), inst.PakWaarde, i));
  return k;
}
std::vector<double> KansGeen(const Toestand&, const Instellingen&) { return {}; }

// ---- The most rotten apples: half the crate for the simulation, all but one for the comparison

int RotHalf(int n) { return n / 2; }
int RotOpEenNa(int n) { return n - 1; }

// ---- Theory sections of the lessons

int SectieSteen(int steen, int) { return steen; }
// The choices of the Risk box count from 0, the sections from 1.
int SectieRisk(int, int item) { return item + 1; }
// One to four dice, coins or falls each have their own section; larger numbers share the fourth.
int SectieTotVier(int steen, int) { return std::min(steen, 4); }
// From five portraits on the lesson is the same, so 5 to 10 all give section 5.
int SectiePortretten(int steen, int) { return steen > 4 ? 5 : steen; }
int SectieEen(int, int) { return 1; }
int SectieNul(int, int) { return 0; }

// The place in this table is the experiment's number less one: lookups go by index and do not
// compare Soort. A new entry must therefore stand where its Experiment value says, and
// AantalExperimenten must grow with it. The designated fields have to follow the order of their
// declaration, or the table does not compile.
const std::array<ExperimentBeschrijving, AantalExperimenten> experimenten = {{
    {.Soort = Experiment::SomOgen,
     .Titel = "Som van de Ogen",
     .Steen = {"Aantal dobbelstenen:", 1, 3, 2, "|Geef het aantal dobbelstenen in"},
     .SimAantLabel = "Aantal simulaties:",
     .Introductie = IntroSomOgen,
     .ZetTekenVakken = VakHeelPlaatje,
     .Categorieen = CatSom,
     .Wist = RunWist::Tekst,
     .Trekking = SomOgenTrekking,
     .Langzaam = SomOgenLangzaam,
     .Snel = SomOgenSnel,
     .Voorbereiden = SomOgenVoorbereiden,
     .Informatie = StenenInformatie,
     .Kansen = KansSom,
     .VulTabel = VulSomTabel,
     .TheorieSectie = SectieSteen},
    {.Soort = Experiment::Risk,
     .Titel = "Ad en Dik spelen Risk",
     .SimAantLabel = "Aantal simulaties:",
     .MetRiskBox = true,
     .Introductie = IntroRisk,
     .ZetTekenVakken = VakRisk,
     .Categorieen = CatRisk,
     .Wist = RunWist::Tekst,
     .VasteMarkering = 1,
     .Begin = RiskSerieBegin,
     .Trekking = RiskTrekking,
     .Langzaam = RiskLangzaam,
     .Snel = RiskSnel,
     .Voorbereiden = RiskVoorbereiden,
     .TelBij = RiskTel,
     .TekenTelling = TekenRiskTabel,
     .Informatie = RiskInformatie,
     .EindGrafieken = nullptr,  // the chart and the cross table stay as the series left them
     .Kansen = KansRisk,
     .VulTabel = VulRiskTabel,
     .Tabelplek = TabelPlek::OnderInPlaatje,
     .TheorieSectie = SectieRisk},
    {.Soort = Experiment::Galton,
     .Titel = "Het Galtonbord",
     .Steen = {"Aantal keer vallen:", 2, 8, 5, "|Geef het aantal keer vallen in"},
     .Kop = {KopSoort::Kans, "Vorn op rechtsaf:", 0.5, "|Geef de vorn voor rechtsaf in"},
     .SimAantLabel = "Aantal balletjes:",
     .Introductie = IntroGalton,
     .ZetTekenVakken = VakGalton,
     .Categorieen = CatGalton,
     .Wist = RunWist::Tekst,
     .Begin = GaltonSerieBegin,
     .GrafiekBijStart = false,  // the first tick draws the board and the chart together
     .ErbijWistPlaatje = true,
     .Trekking = GaltonTrekking,
     .Langzaam = GaltonLangzaam,
     .Snel = GaltonSnel,
     .AfmaakPlaatje = GaltonAfmaakPlaatje,
     .Informatie = GaltonInformatie,
     .NieuweRuns = "balletjes in.",
     .Kansen = KansGalton,
     .VulTabel = VulGaltonTabel,
     .TheorieSectie = SectieTotVier,
     .ZetLesVakken = LesVakGalton,
     .TabelKop = KansEnAantalLes},
    {.Soort = Experiment::Enen,
     .Titel = "Enen gooien",
     .Steen = {"Aantal dobbelstenen:", 1, 16, 4, "|Geef het aantal dobbelstenen in"},
     .SimAantLabel = "Aantal simulaties:",
     .Introductie = IntroEnen,
     .ZetTekenVakken = VakHeelPlaatje,
     .Categorieen = CatEnen,
     .Wist = RunWist::Tekst,
     .Trekking = EnenTrekking,
     .Langzaam = EnenLangzaam,
     .Snel = EnenSnel,
     .Voorbereiden = EnenVoorbereiden,
     .Informatie = StenenInformatie,
     .Kansen = KansEnen,
     .VulTabel = VulEnenTabel,
     .TheorieSectie = SectieTotVier},
    {.Soort = Experiment::Munten,
     .Titel = "Kop of Munt",
     .Steen = {"Aantal munten:", 2, 12, 6, "|Geef het aantal munten in"},
     .Kop = {KopSoort::Kans, "Vorn op kop:", 0.5, "|Geef de vorn op KOP in"},
     .SimAantLabel = "Aantal simulaties:",
     .Introductie = IntroMunten,
     .ZetTekenVakken = VakHeelPlaatje,
     .Categorieen = CatMunten,
     .Wist = RunWist::Tekst,
     .Trekking = MuntenTrekking,
     .Langzaam = MuntenLangzaam,
     .Snel = MuntenSnel,
     .Informatie = MuntenInformatie,
     .Kansen = KansGalton,
     .VulTabel = VulMuntenTabel,
     .TheorieSectie = SectieTotVier,
     .TabelKop = KansEnAantalLes},
    {.Soort = Experiment::Portretten,
     .Titel = "Portretten raden",
     .Steen = {"Aantal leraren:", 2, 10, 6, "|Geef het aantal foto's in"},
     .SimAantLabel = "Aantal simulaties:",
     .Introductie = IntroPortretten,
     .ZetTekenVakken = VakOnderKop,
     .Categorieen = CatPortretten,
     .Wist = RunWist::Plaatje,
     .GrafiekOpTekst = true,
     .ErbijWistPlaatje = true,
     .Trekking = PortrettenTrekking,
     .Langzaam = PortrettenLangzaam,
     .Snel = PortrettenSnel,
     .Voorbereiden = PortrettenVoorbereiden,
     .Kansen = KansPortretten,
     .VulTabel = VulPortrettenTabel,
     .TheorieSectie = SectiePortretten,
     .TabelKop = PortrettenLes},
    // Three balls at least: two are drawn and one extra ball.
    {.Soort = Experiment::Lotto,
     .Titel = "Lotto",
     .Steen = {"Aantal lottoballen:", 3, LottoBallenMax, 20, "|Geef het aantal lottoballen in"},
     .Kop = {KopSoort::Trekken, "Aantal te trekken:", 4, "|Hoeveel ballen worden getrokken?"},
     .SimAantLabel = "Aantal simulaties:",
     .MetLottoGetallen = true,
     .Introductie = IntroLotto,
     .ZetTekenVakken = VakOnderKop,
     .Categorieen = CatLotto,
     .GrafiekOpTekst = true,
     .Begin = LottoSerieBegin,
     .Trekking = LottoTrekking,
     .Langzaam = LottoLangzaam,
     .Snel = LottoSnel,
     .Informatie = LottoInformatie,
     .Kansen = KansLotto,
     .VulTabel = VulLottoTabel,
     .TheorieSectie = SectieEen,
     .TabelKop = LottoLes},
    {.Soort = Experiment::Poker,
     .Titel = "Poker met Dobbelstenen",
     .SimAantLabel = "Aantal worpen:",
     .Introductie = IntroPoker,
     .ZetTekenVakken = VakHeelPlaatje,
     .Categorieen = CatPoker,
     .Wist = RunWist::Tekst,
     .Trekking = PokerTrekking,
     .Langzaam = PokerLangzaam,
     .Snel = PokerSnel,
     .Voorbereiden = PokerVoorbereiden,
     .Kansen = KansPoker,
     .VulTabel = VulPokerTabel,
     .TheorieSectie = SectieNul,
     .Demo = DemoSoort::Keuze},
    {.Soort = Experiment::Appels,
     .Titel = "Vergelijken mét en zonder terugleggen",
     .Steen = {"Aantal appels in kist", 4, 100, 14, "|Geef het aantal appels in de kist in"},
     .Kop = {KopSoort::Rotte, "Aantal rotte appels", 6, "|Hoeveel appels zijn rot ?", RotHalf},
     .SimAantLabel = "Aantal simulaties:",
     .MetPakAantal = true,
     .PakMax = 10,
     .Introductie = IntroAppels,
     .ZetTekenVakken = VakAppels,
     .Categorieen = CatAppels,
     .TweeGrafieken = true,
     .GrafiekOpTekst = true,
     .Begin = AppelsSerieBegin,
     .ErbijWistPlaatje = true,
     .Trekking = AppelsTrekking,
     .Langzaam = AppelsLangzaam,
     .Snel = AppelsSnel,
     .NaarSnel = AppelsNaarSnel,
     .Informatie = AppelsInformatie,
     .KlaarRij = 4,
     .EindGrafieken = AppelsEindGrafieken,
     .EindTeksten = AppelsEindTeksten,
     .Kansen = KansAppels,
     .Kansen2 = KansAppelsZonder,
     .VulTabel = VulAppelsTabel,
     .Tabelplek = TabelPlek::TussenGrafieken,
     .TheorieSectie = SectieEen},
    {.Soort = Experiment::BinomHyper,
     .Titel = "Vergelijken Hypergeometrische & Binomiale Verdeling",
     .Steen = {"Aantal appels in kist", 2, 10000, 10, "|Geef het aantal appels in de kist in"},
     .Kop = {KopSoort::Rotte, "Aantal rotte appels", 3, "|Hoeveel appels zijn rot ?", RotOpEenNa},
     .MetPakAantal = true,
     .PakMax = 40,
     .Introductie = IntroBinomHyper,
     .ZetTekenVakken = VakGeen,
     .Categorieen = CatGeen,
     .Kansen = KansGeen,
     .TheorieSectie = SectieEen},
    {.Soort = Experiment::BinomNormaal,
     .Titel = "Vergelijken Binomiale & Normale Verdeling",
     .Steen = {"Aantal experimenten   n = ", 4, 1000, 30, "|Aantal herhalingen"},
     .Kop = {KopSoort::Kans, "Succesvorn                 p = ", 0.4, "|Succesvorn ?"},
     .MetPechvorn = true,
     .Introductie = IntroBinomNormaal,
     .ZetTekenVakken = VakGeen,
     .Categorieen = CatGeen,
     .Kansen = KansGeen,
     .TheorieSectie = SectieNul,
     .Demo = DemoSoort::Stappen},
}};

}  // namespace

const ExperimentBeschrijving* ZoekExperiment(int nr) {
  // Numbers count from 1, so 0 and anything above AantalExperimenten give null, which callers must
  // be ready for. The pointer is into the constant table and stays valid while the program runs.
  if (nr < 1 || nr > AantalExperimenten) return nullptr;
  return &experimenten[std::size_t(nr - 1)];
}

// Unlike ZoekExperiment this does not check its range: e must be one of the experiments in the
// table.
const ExperimentBeschrijving& Beschrijving(Experiment e) { return experimenten[std::size_t(int(e) - 1)]; }

// Null when SimulatieNr is not the number of an experiment, so test the result before using it.
const ExperimentBeschrijving* HuidigExperiment(const Toestand& s) { return ZoekExperiment(s.SimulatieNr); }

int TheorieSectie(int nr, int steenWaarde, int riskItem) {
  const ExperimentBeschrijving* e = ZoekExperiment(nr);
  // Outside the table the number of dice itself serves as the section. Inside it the experiment
  // decides: number 2 with riskItem 1 gives section 2, number 4 with seven dice gives section 4.
  return e ? e->TheorieSectie(steenWaarde, riskItem) : steenWaarde;
}

// It compares numbers without a lookup, so SimulatieNr may hold any value here.
bool IsExperiment(const Toestand& s, Experiment e) { return s.SimulatieNr == int(e); }

}  // namespace vorn
