// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a sample of every chart kind and of the Galton board into PNG files, at the scales
// of a 1024 × 768 and a 1920 × 1080 screen, so that the drawings can be looked at; with the
// formulas of the lessons, and the coloured dice when vorn.rcc is in the working directory.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "Bronnen.h"
#include "Galton.h"
#include "Notatie.h"
#include "Staafdiagram.h"
#include "Voorbeeld.h"

using namespace vorn;
using namespace vorn::voorbeeld;

namespace {

// The last two values are right and bottom coordinates, not a width and height. At scale 1.6 the
// picture is 645 pixels square with a margin of 13, which gives {13, 13, 632, 632}.
TRect Heel(const Toestand& s, const Bitmap& b) { return {s.Marge, s.Marge, b.Width() - s.Marge, b.Height() - s.Marge}; }

// Starts each sample from a fresh TDiagram, so that the range, orientation, step and labels of the
// previous chart do not carry over. The caller still has to set Laag, Hoog, Stap and AsNaam, and
// replaces the Maximum of 1.0 where a shorter axis is wanted. ZetSchaal must have run, because the
// gap between the bars follows s.Schaal.
void Standaard(Toestand& s, TDiagram& d) {
  d = TDiagram{};
  d.Tussenruimte = Rond(2 * s.Schaal);
  d.Procent = true;
  d.Absoluut = true;
  d.Maximum = 1.0;
  d.WaardeNaam = QStringLiteral("rel. freq.");
}

// The axis rescaling the experiment steps do.
void Herschaal(const Toestand& s, TDiagram& d, int gedaan) {
  // The highest share plus 0.04 is rounded to a multiple of 0.05 and 0.1 is added, with 1.0 as the
  // ceiling. With 84 of 500 runs: 0.168 + 0.04 = 0.208, times 20 is 4.16, rounded 4, so Maximum
  // becomes 0.2 + 0.1 = 0.3. gedaan is the divisor and must not be zero.
  const int m = MaxWaarde(s, d);
  d.Maximum = std::min(1.0, Rond((double(m) / gedaan + 0.04) * 20) * 0.05 + 0.1);
}

// The total is counted from the bars, because VulBinomiaal rounds each category by itself and the
// sum can miss the number of runs asked for. The 120 runs of the Galton chart become 0, 4, 13, 26,
// 33, 26, 13, 4, 0, together 119.
int Gedaan(const TDiagram& d) {
  double t = 0;
  for (int i = d.Laag; i <= d.Hoog; ++i) t += d.Waarde(i);
  return int(t);
}

// The samples share two bitmaps, so this wipes the previous drawing. The frame comes second, since
// the fill would cover it.
void Leeg(Toestand& s, Bitmap& b) {
  VulBitmap(s, b, clBtnFace);
  KaderBitmap(s, b, clBlack);
}

// The scale is part of the file name, as in staand-1.6.png and staand-3.png, which keeps the
// second pass in main from overwriting the files of the first.
void Bewaar(const Bitmap& b, const QString& map, const QString& naam, double schaal) {
  const QString pad = QDir(map).filePath(QStringLiteral("%1-%2.png").arg(naam).arg(schaal));
  b.Beeld().save(pad);
  std::printf("%s\n", qPrintable(pad));
}

// Expects a state prepared by ZetSchaal. The samples run in sequence on the same bitmaps and on
// Diagram1, each saved before the next one wipes it.
void Teken(Toestand& s, const QString& map) {
  Bitmap& b = s.PlaatjeBitmap;
  TDiagram& d = s.Diagram1;
  const double schaal = s.Schaal;

  // Sum of the eyes of two dice after 500 runs, the last sum (7) red.
  Standaard(s, d);
  d.Stap = 0.05;
  d.AsNaam = QStringLiteral("    som");
  d.Laag = 2;
  d.Hoog = 12;
  // These add up to 500, the number of runs handed to Herschaal below. Category 2 sits at index 0.
  const int keer[] = {14, 27, 41, 55, 70, 84, 69, 56, 42, 28, 14};
  for (int i = 2; i <= 12; ++i) {
    d.Waarde(i) = keer[i - 2];
    d.Naam(i) = QString::number(i);
  }
  Herschaal(s, d, 500);
  Leeg(s, b);
  TekenDiagram(s, b, Heel(s, b), d, clBlue, 7, clRed, 0);
  Bewaar(b, map, QStringLiteral("staand"), schaal);

  // Poker dice, horizontal, after 1000 runs.
  Standaard(s, d);
  d.Stap = 0.1;
  d.Liggend = true;
  d.AsNaam = QStringLiteral("   Resultaat");
  d.Laag = 0;
  d.Hoog = 8;
  const char* poker[] = {"Poker",      "Carré",  "Grote straat", "Kleine Straat", "Full House",
                         "3 Dezelfde", "2 Paar", "1 Paar",       "Rommel"};
  // In the order of the names above, and 1000 in total.
  const int pokerAantal[] = {1, 19, 31, 31, 39, 154, 231, 463, 31};
  for (int i = 0; i <= 8; ++i) {
    d.Waarde(i) = pokerAantal[i];
    d.Naam(i) = QString::fromUtf8(poker[i]);
  }
  Herschaal(s, d, 1000);
  Leeg(s, b);
  TekenDiagram(s, b, Heel(s, b), d, clBlue, 7, clRed, 0);
  Bewaar(b, map, QStringLiteral("liggend"), schaal);

  // Risk on the top quarter, with a bar beyond the axis end in both kinds below it.
  Standaard(s, d);
  d.Stap = 0.1;
  d.Liggend = true;
  d.AsNaam = QStringLiteral("  Winnaar");
  d.Laag = 0;
  d.Hoog = 1;
  d.Waarde(0) = 42;
  d.Waarde(1) = 58;
  d.Naam(0) = QStringLiteral("Ad");
  d.Naam(1) = QStringLiteral("Dik");
  // Set by hand instead of through Herschaal, so that the 58 of 100 runs, a share of 0.58, passes
  // the end of the axis.
  d.Maximum = 0.5;
  Leeg(s, b);
  const int M = s.Marge, W = b.Width(), H = b.Height();
  TekenDiagram(s, b, TRect{M, M, W - M, H / 4}, d, clBlue, 1, clRed, 0);
  Standaard(s, d);
  d.Stap = 0.1;
  d.AsNaam = QStringLiteral("   kop");
  d.Laag = 0;
  d.Hoog = 4;
  const int kop[] = {3, 10, 60, 15, 2};
  for (int i = 0; i <= 4; ++i) {
    d.Waarde(i) = kop[i];
    d.Naam(i) = QString::number(i);
  }
  // Again too short on purpose: 60 of the 90 runs is a share of 0.67.
  d.Maximum = 0.3;
  TekenDiagram(s, b, TRect{M, H / 4 + M, W - M, H * 5 / 8}, d, clBlue, 2, clRed, 0);
  d.Liggend = true;
  TekenDiagram(s, b, TRect{M, H * 5 / 8 + M, W - M, H - M}, d, clBlue, 2, clRed, 0);
  Bewaar(b, map, QStringLiteral("overloop"), schaal);

  // Many categories: 16 dice counted for ones (17), 40 and 51 categories, fractions on the axis.
  for (const int aantal : {17, 40, 51}) {
    Standaard(s, d);
    d.Stap = 0.05;
    d.Procent = aantal != 51;
    d.AsNaam = QStringLiteral("    enen");
    VulBinomiaal(d, 0, aantal - 1, 0.3, 5000);
    Herschaal(s, d, Gedaan(d));
    Leeg(s, b);
    TekenDiagram(s, b, Heel(s, b), d, clBlue, 9, clRed, -1);
    Bewaar(b, map, QStringLiteral("staand%1").arg(aantal), schaal);
    d.Liggend = true;
    Leeg(s, b);
    TekenDiagram(s, b, Heel(s, b), d, clBlue, 9, clRed, 1);
    Bewaar(b, map, QStringLiteral("liggend%1").arg(aantal), schaal);
  }

  // Binomial against normal, n = 30, p = 0.4, with the zoomed chart hatched for P(X <= 13).
  const double mu = 12, sd = std::sqrt(7.2);
  TDiagram& z = s.Diagram2;
  Standaard(s, d);
  d.Absoluut = false;
  d.Tussenruimte = 0;
  d.WaardeNaam = QStringLiteral("Vorn");
  d.Laag = 0;
  d.Hoog = 30;
  for (int i = 0; i <= 30; ++i) {
    // Percentages instead of counts, left unrounded. Over 0..30 they add up to 100, so a bar's
    // share equals its probability.
    d.Waarde(i) = 100 * BinomPmf(30, i, 0.4);
    d.Naam(i) = QString::number(i);
  }
  d.Maximum = 0.2;
  d.Stap = 0.05;
  z = d;
  z.Laag = 3;
  z.Hoog = 16;
  for (int i = z.Laag; i <= z.Hoog; ++i) {
    z.Waarde(i) = d.Waarde(i);
    z.Naam(i) = d.Naam(i);
  }
  // The values are percentages: one is added as headroom, and 0.01 turns the result into the
  // fraction the axis uses.
  z.Maximum = (MaxWaarde(s, z) + 1) * 0.01;
  // Widens the step by whole hundredths until at most six steps fit on the axis. A Maximum of 0.15
  // gives 15, then 7.5, then 5 steps, so Stap becomes 0.03.
  int honderdsten = 1;
  while (z.Maximum / (honderdsten * 0.01) > 6) ++honderdsten;
  z.Stap = honderdsten * 0.01;
  Leeg(s, b);
  const int th = s.TekstBitmap.Height();
  TekenDiagramMetKromme(s, b, TRect{M, M, W - M, (th - 2 * M - 5 * s.RegelHoogte) / 2 + M}, d, clBlue, 13, clYellow, -1,
                        mu, sd);
  // Leaves a band of about four and a half text rows plus a margin below the upper chart. At scale
  // 1.6 that chart ends at 260 and this one starts at 385.
  const TRect onder{M, (th - 2 * M - 4 * s.RegelHoogte) / 2 + 2 * M + 4 * s.RegelHoogte, W - M, H - M};
  TekenDiagramMetKromme(s, b, onder, z, clBlue, 13, clYellow, -1, mu, sd);
  // Drawn over the finished chart, with the same mu and sd as its curve. The bound is 13.5 because
  // the bar of 13 reaches halfway to 14 in the normal approximation.
  ArceerOnderKromme(s, b, onder, z, clRed, z.Laag - 0.7, 13.5, mu, sd);
  SchrijfGrenzen(s, b, onder, z, clRed, 13.5, 13.5, mu, sd);
  Bewaar(b, map, QStringLiteral("kromme"), schaal);

  // The Galton board of 8 rows with a ball's route, its chart below as in the experiment.
  VulGaltonRooster(s);
  Standaard(s, d);
  d.Stap = 0.2;
  d.AsNaam = QStringLiteral("bakje");
  d.WaardeNaam = QStringLiteral("rel.freq.");
  VulBinomiaal(d, 0, 8, 0.5, 120);
  // Only the labels shift to 1..9; the categories stay 0..8. The red bar, category 5, is therefore
  // labelled 6.
  for (int i = 0; i <= 8; ++i) d.Naam(i) = QString::number(i + 1);
  Herschaal(s, d, Gedaan(d));
  Leeg(s, b);
  const TRect bord{M, M, W - M, Rond(2.0 * H / 3)};
  // Starts above the bottom of the board, so the two rectangles overlap (at scale 3 from 548 to
  // 806). The board and the route are drawn after the chart and end up on top.
  const TRect onderBord{M, Rond(0.65 * bord.Bottom) + M, W - M, H - 1};
  TekenDiagram(s, b, onderBord, d, clBlue, 5, clRed, 0);
  TekenGaltonBord(s, 8, bord, b);
  // 1 is a step to the right. There are five of them, so the ball ends in category 5, the bar
  // drawn in red.
  const int richting[] = {1, 0, 1, 1, 0, 1, 0, 1};
  TekenBalWeg(s, 8, -1, 0, 0, bord, b);
  // rechts holds the steps to the right taken before this row: 0, 1, 1, 2, 3, 3, 4, 4, and 5 after
  // the last one.
  for (int diepte = 0, rechts = 0; diepte < 8; ++diepte) {
    TekenBalWeg(s, 8, diepte, rechts, richting[diepte], bord, b);
    rechts += richting[diepte];
  }
  Bewaar(b, map, QStringLiteral("galton"), schaal);

  // Texts of the text side: centred, right-aligned, with an approximately-equal sign, and lettered balls.
  Bitmap& t = s.TekstBitmap;
  Leeg(s, t);
  SchrijfTekst(s, QStringLiteral("Simulatie"), clRed, false, -1, 1, 2, &t);
  SchrijfTekst(s, QStringLiteral("Het"), clBlue, false, -1, 3, 2, &t);
  SchrijfTekst(s, QStringLiteral("Galtonbord"), clBlue, false, -1, 5, 2, &t);
  SchrijfTekst(s, QStringLiteral("(Een belangrijk binomiaal model)"), clBlack, false, -1, 7.5, 0.75, &t);
  SchrijfTekst(s, QStringLiteral("Een balletje valt"), clBlack, false, -1, 9, 1, &t);
  SchrijfTekst(s, QStringLiteral("rechts"), clMaroon, true, -2, 11, 1, &t);
  SchrijfTekst(s, QStringLiteral("P(X <= 13) "), clBlue, false, s.Marge, 13, 1, &t);
  // Continues on the same row from s.TekstX, so it has to follow the SchrijfTekst call it belongs
  // to.
  SchrijfOngeveer(s, QStringLiteral("0,6425"), clRed, t, s.TekstX, 13, 1);
  int x = s.Marge;
  for (const QChar letter : QStringLiteral("RWB.")) {
    LetterBal(s, x + s.RegelHoogte, 16 * s.RegelHoogte, letter, t, letter == QLatin1Char('R') ? clRed : clAqua);
    x += 3 * s.RegelHoogte;
  }
  Bewaar(t, map, QStringLiteral("tekst"), schaal);

  // The five formulas of the lessons, each on its own row, continued by a text as a lesson does.
  Leeg(s, t);
  Canvas& c = t.canvas();
  // Set before the first TextWidth below, which must measure in the size that is drawn.
  c.Font.Size = s.BasisTekstGrootte;
  c.Font.Bold = false;
  c.Brush.Style = BrushStyle::Clear;
  const int r = s.RegelHoogte;
  const auto verder = [&](int vx, int rij, const QString& tekst) {
    c.Font.Color = clBlack;
    c.TextOut(vx, rij * r, tekst);
  };
  verder(s.Marge, 2, QStringLiteral("P(7) ="));
  verder(TekenBreuk(QStringLiteral("1"), QStringLiteral("36"), c, s.Marge + c.TextWidth(QStringLiteral("P(7) = ")),
                    2 * r, clBlue),
         2, QStringLiteral(" + ..."));
  // The formula calls move fx to where the following text goes on, so it is put back to the margin
  // before each new formula.
  int fx = s.Marge;
  TekenBreukMacht(fx, 6 * r, QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("4"), c, clBlue);
  verder(fx, 6, QStringLiteral(" = 0,482"));
  fx = s.Marge;
  TekenBoven(fx, 10 * r, QStringLiteral("45"), QStringLiteral("6"), QStringLiteral("8145060"), c, clRed);
  fx = s.Marge;
  c.Font.Color = clBlack;
  TekenWortel(fx, 15 * r, QStringLiteral("2,25"), clBlue, c);
  verder(fx, 15, QStringLiteral(" = 1,5"));
  fx = s.Marge;
  // The same bound, mean and rounded deviation as the hatched chart: 1.5 / 2.68 is about 0.56, the
  // argument of the last formula.
  TekenPhi(fx, 19 * r, Rond(s.Schaal), QStringLiteral("13,5 - 12"), QStringLiteral("2,68"), c, clBlue);
  verder(fx, 19, QStringLiteral(" = 0,7123"));
  fx = s.Marge;
  TekenPhi(fx, 23 * r, Rond(s.Schaal), QStringLiteral("0,56"), QString(), c, clRed);
  Bewaar(t, map, QStringLiteral("formules"), schaal);

  // The six dice of the sprite sheet in the run colours, when the picture bundle is built.
  ZetBundelNaam(QStringLiteral(VORN_BUNDEL));
  // The dice are optional and come last, so returning here leaves the other samples complete.
  if (!LaadBronnen() || BronPlaatje(QStringLiteral("vorn")).isNull()) return;
  s.VornPlaatje.Laad(BronPlaatje(QStringLiteral("vorn")));
  Canvas& vel = s.VornPlaatje.canvas();
  vel.Brush.Color = clBtnFace;
  vel.Brush.Style = BrushStyle::Solid;
  // Gives the background connected to the corner pixel the colour Leeg uses, before the dice are
  // taken from the sheet.
  vel.FloodFill(1, 1, vel.Pixel(1, 1));
  Leeg(s, b);
  // Three columns and two rows. At scale 3 a die is 302 pixels with a margin of 24, so the third
  // column ends at 978 of 1209 and die 4 starts the second row at (24, 350).
  const int zijde = b.Width() / 4;
  const TColor kleuren[] = {clWhite, clYellow, clFuchsia, clLime, clAqua, clRed};
  for (int ogen = 1; ogen <= 6; ++ogen)
    KleurPlaatje(s, ogen, kleuren[ogen - 1], s.Marge + (ogen - 1) % 3 * (zijde + s.Marge),
                 s.Marge + (ogen - 1) / 3 * (zijde + s.Marge), zijde, &b);
  Bewaar(b, map, QStringLiteral("stenen"), schaal);
}

}  // namespace

int main(int argc, char** argv) {
  // Must precede QGuiApplication, which picks its platform when constructed. A platform already
  // chosen in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ZetKnopKleur(clSilver);
  const QString map = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
  for (const double schaal : {1.6, 3.0}) {
    // A new state for each scale, so no bitmap, font or chart setting of the first pass reaches
    // the second.
    Toestand s;
    ZetSchaal(s, schaal);
    std::printf("Schaal %.1f: RegelHoogte %d, BasisTekstGrootte %d\n", schaal, s.RegelHoogte, s.BasisTekstGrootte);
    Teken(s, map);
  }
  return 0;
}
