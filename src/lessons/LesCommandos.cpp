// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing commands of the lesson interpreter. Every number a script gives is kept within
// what can be drawn before it becomes a pixel, so that no field can overflow a conversion.
#include <algorithm>
#include <utility>
#include <vector>

#include "Functies.h"
#include "Galton.h"
#include "Grenzen.h"
#include "LesUitvoerder.h"
#include "Notatie.h"
#include "Tekenen.h"
#include "Toestand.h"

namespace vorn {

namespace {

// Draws text, formulas, lines, the vase, dice, coins and the Galton board from the fields of the
// current lesson line in velden_. Number fields go through Heel, Reeel or Breuk, and one that
// fails ends the command before anything is drawn. Text and formulas share Plaats for their font
// and position. Some state outlives a command: s_.TekstX lets a later text go on from where a
// formula left it, and s_.GaltonHoogte carries the board's row count to the commands that draw a
// path.
constexpr double MaxRij = 100.0;       // rows beyond this lie far outside any bitmap
constexpr double MaxProcent = 1000.0;  // ten widths either side
constexpr double MaxGrootte = 10.0;    // text ten times the normal size
constexpr int MaxPen = 50;             // design pixels
constexpr int MaxOpEenRij = 100;       // dice or coins in a row
constexpr int GaltonMaxRij = 15;       // the deepest row the lattice holds

double Rijen(double rij) { return std::clamp(rij, -MaxRij, MaxRij); }
int RijPixels(const Toestand& s, double rij) { return Rond(Rijen(rij) * s.RegelHoogte); }
// On a width of 640, 50 gives 320, while 5000 is first held at 1000 and gives 6400.
int ProcentPixels(double procent, int breedte) {
  return Rond(std::clamp(procent, -MaxProcent, MaxProcent) * breedte / 100.0);
}
// The limit applies before scaling: a width of 80 at scale 2 becomes 100 pixels, and a negative
// one becomes 0.
int PenBreedte(const Toestand& s, int breedte) { return Rond(std::clamp(breedte, 0, MaxPen) * s.Schaal); }
// The clamp works on the double, before rounding makes it an int.
int VeiligX(double x, int breedte) { return Rond(std::clamp(x, -10.0 * breedte, 10.0 * breedte)); }

// The text before and after the first "/" (all of it before, when there is none).
std::pair<QString, QString> Deel(const QString& tekst) {
  const qsizetype p = tekst.indexOf(u'/');
  if (p < 0) return {tekst, QString()};
  // "1/2/3" gives "1" and "2/3".
  return {tekst.left(p), tekst.mid(p + 1)};
}

}  // namespace

// Converts row and size, sets the font and then finds x; the font must come first because right
// and centred places depend on the measured text. The caller gets row and size back within their
// limits. On false nothing has been set on the canvas.
bool LesUitvoerder::Plaats(Bitmap& doel, int& x, double& rij, double& grootte, bool vet) {
  if (!Reeel(velden_.Y, "y", rij) || !Reeel(velden_.Grootte, "size", grootte)) return false;
  rij = Rijen(rij);
  // Never below the smallest font that still has a size.
  grootte = std::clamp(grootte, 1.0 / std::max(1, s_.BasisTekstGrootte), MaxGrootte);
  // Kept in pixels for the formula drawers, which take a height in pixels and not a row.
  tekstY_ = RijPixels(s_, rij);
  Canvas& c = doel.canvas();
  c.Font.Size = TekstGrootte(s_, c, grootte);
  c.Font.Bold = vet;
  // With a width of 600, text 100 wide and a margin of 10, "r" gives 490 and "c" gives 250.
  // Whatever is not "p", "r" or "c" falls to the left margin.
  const QString& a = velden_.X;
  const int w = doel.Width();
  if (a == u"p")
    x = s_.TekstX;
  else if (a == u"r")
    x = w - c.TextWidth(velden_.Tekst) - ZijMarge(s_, c);
  else if (a == u"c")
    x = (w - c.TextWidth(velden_.Tekst)) / 2;
  else
    x = ZijMarge(s_, c);
  return true;
}

void LesUitvoerder::TekstRegel(Bitmap& doel) {
  const bool vet = velden_.Stijl == u"Vet";
  int x = 0;
  double rij = 0.0, grootte = 1.0;
  if (!Plaats(doel, x, rij, grootte, vet)) return;
  // SchrijfTekst reads exactly −1 and −2 as alignments; a text that merely starts there moves
  // by a hair so that it stays where it was put.
  const double links = (x == -1 || x == -2) ? x - 0.001 : double(x);
  SchrijfTekst(s_, velden_.Tekst, velden_.KleurWaarde, vet, links, rij, grootte, &doel);
}

void LesUitvoerder::Formule(Bitmap& doel) {
  const QString& c = velden_.Commando;
  const bool macht = c == u"[macht]";
  int x = 0;
  double rij = 0.0, grootte = 1.0;
  // A power is never bold; the other formulas pass the canvas's present weight, so Plaats leaves
  // it as it was.
  if (!Plaats(doel, x, rij, grootte, macht ? false : doel.canvas().Font.Bold)) return;
  Canvas& canvas = doel.canvas();
  const TColor kleur = velden_.KleurWaarde;
  const auto [boven, onder] = Deel(velden_.Tekst);
  // Set before the drawers below, several of which take their starting place from TekstX.
  s_.TekstX = x;
  if (macht) {
    const double links = (x == -1 || x == -2) ? x - 0.001 : double(x);
    SchrijfTekst(s_, velden_.Tekst, kleur, false, links, rij, grootte, &doel);
    // Read only after the base is written, so the exponent starts from TekstX as that call left
    // it; the two calls cannot change places.
    const double exponentX = (s_.TekstX == -1 || s_.TekstX == -2) ? s_.TekstX - 0.001 : double(s_.TekstX);
    // Half a row higher and 0.2 smaller: size 1.0 on row 3 gives 0.8 on row 2.5. The floor of 0.1
    // keeps a small base from giving a size of zero or less.
    SchrijfTekst(s_, velden_.Stijl, kleur, false, exponentX, rij - 0.5, std::max(grootte - 0.2, 0.1), &doel);
  } else if (c == u"[breuk]") {
    s_.TekstX = TekenBreuk(boven, onder, canvas, x, tekstY_, kleur);
  } else if (c == u"[breukmacht]") {
    TekenBreukMacht(s_.TekstX, tekstY_, boven, onder, velden_.Stijl, canvas, kleur);
  } else if (c == u"[boven]") {
    // The pen may still have the width of an earlier line or box.
    canvas.Pen.Width = Rond(s_.Schaal);
    TekenBoven(s_.TekstX, tekstY_, boven, onder, QString(), canvas, kleur);
  } else if (c == u"[wortel]") {
    canvas.Pen.Width = Rond(s_.Schaal);
    TekenWortel(s_.TekstX, tekstY_, velden_.Tekst, kleur, canvas);
  } else {
    SchrijfOngeveer(s_, velden_.Tekst, kleur, doel, x, rij, grootte);
  }
}

// Draws a line or a box from the same five fields, with style as the pen width. The fields change
// meaning between the two, and the text field must hold a whole number here.
void LesUitvoerder::Lijn(Bitmap& doel, bool box) {
  int pen = 0, tekst = 0;
  double x = 0.0, y = 0.0, grootte = 0.0;
  if (!Heel(velden_.Stijl, "style", pen) || !Reeel(velden_.X, "x", x) || !Reeel(velden_.Y, "y", y) ||
      !Heel(velden_.Tekst, "text", tekst) || !Reeel(velden_.Grootte, "size", grootte))
    return;
  Canvas& c = doel.canvas();
  c.Pen.Width = PenBreedte(s_, pen);
  c.Pen.Color = velden_.KleurWaarde;
  const int w = doel.Width();
  if (box) {
    // Here x and y are rows, and text and size are percentages of the width: text 10 and size 90
    // on 600 pixels span 60 to 540.
    c.Rectangle(ProcentPixels(tekst, w), RijPixels(s_, x), ProcentPixels(grootte, w), RijPixels(s_, y));
  } else {
    // Here x and text are percentages, and y and size are rows: 0, 2, 50, 4 runs from the left
    // edge on row 2 to the middle on row 4.
    c.MoveTo(ProcentPixels(x, w), RijPixels(s_, y));
    c.LineTo(ProcentPixels(tekst, w), RijPixels(s_, grootte));
  }
}

void LesUitvoerder::Vaas(Bitmap& doel) {
  int pen = 0;
  if (!Heel(velden_.Grootte, "size", pen)) return;
  Canvas& c = doel.canvas();
  c.Pen.Width = PenBreedte(s_, pen);
  c.Pen.Color = velden_.KleurWaarde;
  // Points are percentages of the bitmap: on 600 by 400, (50, 12) lands at (300, 48).
  const double w = doel.Width() / 100.0, h = doel.Height() / 100.0;
  auto punt = [&](int px, int py) { return QPoint(Rond(px * w), Rond(py * h)); };
  std::vector<QPoint> omtrek{punt(60, 2), punt(55, 6), punt(65, 18), punt(35, 18), punt(45, 6), punt(40, 2)};
  // The first point is repeated so that the outline ends where it began.
  omtrek.push_back(omtrek.front());
  c.Polyline(omtrek);
  struct Bal {
    int x, y;
    TColor kleur;
  };
  static constexpr Bal ballen[] = {{42, 16, clLime},  {50, 12, clLime},   {53, 10, clYellow}, {55, 16, clLime},
                                   {48, 8, clYellow}, {45, 14, clYellow}, {57, 14, clYellow}, {48, 16, clYellow}};
  for (const Bal& b : ballen) {
    const QPoint p = punt(b.x, b.y);
    LetterBal(s_, p.x(), p.y(), u'.', doel, b.kleur);
  }
}

void LesUitvoerder::Steen(Bitmap& doel, bool munt) {
  int n = 0, a = 0, b = 1, ogen = 1;
  double rij = 0.0;
  if (!Heel(velden_.Grootte, "size", n)) return;
  // n is a divisor below, so zero and negative counts stop here with a message.
  if (n <= 0) {
    Fout(QStringLiteral("deling door nul: %1 op een rij (veld size)").arg(Citaat(velden_.Grootte)));
    return;
  }
  if (!Breuk(velden_.X, "x", a, b) || !Reeel(velden_.Y, "y", rij)) return;
  // A coin's text is a letter, so only a die's text is read as a number.
  if (!munt && !Heel(velden_.Tekst, "text", ogen)) return;
  n = std::min(n, MaxOpEenRij);
  // The columns of dice and coins grow with their side, as its text does.
  const int w = doel.Width(), m = ZijMarge(s_, doel.canvas());
  // n sides and n + 1 margins fill the width: 640 wide with margin 10 and n 3 gives 200.
  const int d = Rond(double(w - (n + 1) * m) / n);
  // Many pieces on a narrow bitmap can leave no pixel for a side.
  if (d < 1) return;
  // With those numbers, 1/3 in the x field gives 600 * 1 / 3 + 10 = 210.
  const int x = VeiligX(double(w - (std::clamp(b, -MaxOpEenRij, MaxOpEenRij) + 1) * m) * a / b + m, w);
  const int y = RijPixels(s_, rij) + m;
  if (munt) {
    // The picture holds two images of 100 by 100 side by side; exactly "K" takes the left one,
    // other text the right.
    const int links = velden_.Tekst == u"K" ? 0 : 100;
    doel.canvas().CopyRect(TRect{x, y, x + d, y + d}, s_.VornPlaatje.Beeld(), TRect{links, 0, links + 100, 100});
  } else {
    KleurPlaatje(s_, std::clamp(ogen, 1, 6), velden_.KleurWaarde, x, y, d, &doel);
  }
}

void LesUitvoerder::Galton() {
  const QString& c = velden_.Commando;
  Bitmap& p = s_.PlaatjeBitmap;
  if (c == u"[galtonbord]") {
    int n = 0;
    if (!Heel(velden_.X, "x", n)) return;
    // GaltonRijen takes settings, so a fresh set carries x and the ones in use stay untouched.
    Instellingen rijen;
    rijen.SteenWaarde = n;
    s_.GaltonHoogte = GaltonRijen(rijen);
    TekenGaltonBord(s_, s_.GaltonHoogte, s_.TekenVak, p);
    return;
  }
  const int n = s_.GaltonHoogte;
  if (c == u"[galtonweg]") {
    int diepte = 0, rechts = 0, richting = 0;
    if (!Heel(velden_.X, "x", diepte) || !Heel(velden_.Y, "y", rechts) || !Heel(velden_.Tekst, "text", richting))
      return;
    diepte = std::clamp(diepte, -1, GaltonMaxRij);
    // A ball cannot have gone right more often than the rows it has passed: depth 4 with 7 becomes
    // 4.
    rechts = std::clamp(rechts, 0, std::max(diepte, 0));
    TekenBalWeg(s_, n, diepte, rechts, richting, s_.TekenVak, p);
    return;
  }
  TekenBalWeg(s_, n, -1, 0, 0, s_.TekenVak, p);
  int rechts = 0;
  const qsizetype stappen = std::min<qsizetype>(velden_.Tekst.size(), GaltonMaxRij);
  for (qsizetype k = 0; k < stappen; ++k) {
    // For "101" the steps are drawn at depths 0, 1 and 2 with 0, 1 and 1 earlier moves to the
    // right; a character other than '1' goes left.
    const bool rechtsaf = velden_.Tekst[k] == u'1';
    TekenBalWeg(s_, n, int(k), rechts, rechtsaf ? 1 : 0, s_.TekenVak, p);
    // Raised after drawing, because the call needs the count from before this step.
    if (rechtsaf) ++rechts;
  }
}

}  // namespace vorn
