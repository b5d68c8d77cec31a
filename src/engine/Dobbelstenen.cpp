// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dobbelstenen.h"

#include <algorithm>

#include "Cellen.h"
#include "Experimenten.h"
#include "Functies.h"
#include "Grenzen.h"
#include "Tekenen.h"
#include "Toestand.h"

namespace vorn {

namespace {

int Worp(Toestand& s) { return s.Random(6) + 1; }

// The seed most dice are recoloured from, relative to the die's top left. The dice are
// sized from the paint boxes, so the seed scales as they do and stays on the same spot of
// the die on any screen; with Schaal it would leave a die of a wide screen.
int ZaadX(const Toestand& s) { return Rond(45 * s.InhoudSchaal()); }
int ZaadY(const Toestand& s) { return Rond(25 * s.InhoudSchaal()); }

void TekenSteen(Toestand& s, int ogen, int x, int y, int w, TColor kleur, int sx, int sy) {
  KleurCel(s, s.TekstBitmap, SteenCel(ogen), x, y, w, kleur, sx, sy);
}

// The six faces of a die at side w, coloured from (sx, sy).
void BereidStenenVoor(Toestand& s, int w, int sx, int sy, const std::vector<TColor>& kleuren, bool nu = true) {
  for (int ogen = 1; ogen <= 6; ++ogen) BereidCelVoor(s, s.TekstBitmap, SteenCel(ogen), w, sx, sy, kleuren, nu);
}

// The colours RunKleur gives. A die face in each of them is made one by one while the series
// waits for its next tick, at 3840 × 2160 a millisecond each, not in its first runs.
std::vector<TColor> RunKleuren(const Toestand& s) { return {s.Kleuren.begin(), s.Kleuren.begin() + 5}; }

// Dice without a colour of their own change colour with every run.
TColor RunKleur(const Toestand& s, int i) { return s.Kleuren[std::size_t((s.AantalGedaan + i) % 5)]; }

// Experiment 1: up to three dice one above the other, whatever n is.
struct SomMaat {
  int n, w;
  explicit SomMaat(const Toestand& s, const Instellingen& inst)
      : n(SomStenen(inst)), w((s.TekstBitmap.Height() - 5 * s.Marge - 2 * s.RegelHoogte) / 3) {}
};

void SomWorp(Toestand& s, const SomMaat& m, int i) {
  TekenSteen(s, s.Run[i], s.Marge, s.Marge + i * (m.w + s.Marge), m.w, RunKleur(s, i), ZaadX(s), ZaadY(s));
}

void SomTel(Toestand& s) {
  s.Uitkomst = s.Run.Categorie;
  SchrijfUitslag(s, QStringLiteral("Som = ") + QString::number(s.Uitkomst));
  TelIn(s.Diagram1, s.Uitkomst);
  ++s.AantalGedaan;
}

// Experiment 2: three dice side by side, Ad's row above Dik's.
struct RiskMaat {
  int nA, nD, w;
  double r;  // text rows a die is high
  RiskMaat(const Toestand& s, const Instellingen& inst)
      : nA(RiskStenenAd(inst.RiskItem)),
        nD(RiskStenenDik(inst.RiskItem)),
        w((s.TekstBitmap.Width() - 4 * s.Marge) / 3),
        r(double(w) / s.RegelHoogte) {}
  int X(const Toestand& s, int i) const { return s.Marge + i * (w + s.Marge); }
};

void RiskBegin(Toestand& s, const RiskMaat& m) {
  WisRegels(s, s.TekstBitmap, 0, 2.25);
  WisRegels(s, s.TekstBitmap, m.r + 3, m.r + 4.5);
  SchrijfTekst(s, QStringLiteral("Ad:"), clBlue, false, s.Marge, 0.75, 1.5, &s.TekstBitmap);
  SchrijfTekst(s, QStringLiteral("Dik:"), clRed, false, s.Marge, m.r + 3, 1.5, &s.TekstBitmap);
}

int RiskAdY(const Toestand& s) { return Rond(1.75 * s.RegelHoogte) + s.Marge; }

// Ad's seed is given as a point of the bitmap, not of the die: the same point of every one of
// his dice, as they stand in a row.
QPoint RiskAdZaad(const Toestand& s) {
  const double f = s.InhoudSchaal();
  return {Rond(40 * f), s.Marge + s.RegelHoogte + Rond(35 * f) - RiskAdY(s)};
}

// Ad's dice are the run's first draws, Dik's the ones after them.
void RiskWorpAd(Toestand& s, const RiskMaat& m, int i) {
  const QPoint zaad = RiskAdZaad(s);
  TekenSteen(s, s.Run[i], m.X(s, i), RiskAdY(s), m.w, clAqua, zaad.x(), zaad.y());
}

void RiskWorpDik(Toestand& s, const RiskMaat& m, int j) {
  TekenSteen(s, s.Run[m.nA + j], m.X(s, j), s.Marge + m.w + 4 * s.RegelHoogte, m.w, clYellow, ZaadX(s), ZaadY(s));
}

int X2(Toestand& s) { return s.TekstBitmap.canvas().TextWidth(QStringLiteral("Dik:   ")) + s.Marge; }

// The winner line, the count and the chart; a tie goes to Dik.
void RiskUitslag(Toestand& s, const QString& winnaar) {
  s.Uitkomst = s.Run.Categorie;
  const bool adWint = s.Uitkomst == 0;
  // In the winner's colour, as his name and his bar have it.
  s.TekstBitmap.canvas().Font.Color = adWint ? clBlue : clRed;
  SchrijfUitslag(s, winnaar + (adWint ? QStringLiteral("Ad") : QStringLiteral("Dik")));
  TelIn(s.Diagram1, s.Uitkomst);
  ++s.AantalGedaan;
}

// Experiment 4: four dice to a row once there are more than three.
struct EnenMaat {
  int n, w;
  EnenMaat(const Toestand& s, const Instellingen& inst) : n(EnenStenen(inst)) {
    const int W = s.TekstBitmap.Width();
    w = n > 3 ? (W - 5 * s.Marge) / 4 : (W - (n + 2) * s.Marge) / n;
  }
};

void EnenBegin(Toestand& s) {
  WisRegels(s, s.TekstBitmap, 0, 4);
  SchrijfTekst(s, QStringLiteral("Worp ") + QString::number(s.AantalGedaan + 1), clBlue, false, -1, 1, 2,
               &s.TekstBitmap);
}

void EnenWorp(Toestand& s, const EnenMaat& m, int i) {
  const int v = s.Run[i];
  const int x = s.Marge + (i % 4) * (m.w + s.Marge);
  const int y = 3 * s.RegelHoogte + s.Marge + (i / 4) * (m.w + s.Marge);
  TekenSteen(s, v, x, y, m.w, v == 1 ? clRed : clWhite, Rond(0.5 * m.w), Rond(0.25 * m.w));
}

void EnenTel(Toestand& s) {
  s.Uitkomst = s.Run.Categorie;
  s.TekstBitmap.canvas().Brush.Style = BrushStyle::Clear;
  const int rij = (s.TekstBitmap.Height() - 2 * s.RegelHoogte - s.Marge) / s.RegelHoogte;
  SchrijfTekst(s, QStringLiteral("Aantal enen = ") + QString::number(s.Uitkomst), clBlue, false, -1, rij, 1.5,
               &s.TekstBitmap);
  TelIn(s.Diagram1, s.Uitkomst);
  ++s.AantalGedaan;
}

// Experiment 8: five dice one above the other, centred.
int PokerMaat(const Toestand& s) { return (s.TekstBitmap.Height() - 6 * s.Marge - 4 * s.RegelHoogte) / 5; }

void PokerWorp(Toestand& s, int i) {
  const int w = PokerMaat(s);
  TekenSteen(s, s.Run[i], (s.TekstBitmap.Width() - w) / 2, s.Marge + i * (w + s.Marge), w, RunKleur(s, i), ZaadX(s),
             ZaadY(s));
}

void PokerTel(Toestand& s) {
  s.TekstBitmap.canvas().Brush.Style = BrushStyle::Clear;
  SchrijfTekst(s, QStringLiteral("Resultaat = "), clBlue, false, -1, 22, 1, &s.TekstBitmap);
  s.Uitkomst = s.Run.Categorie;
  SchrijfTekst(s, PokerNaam(s.Uitkomst), clRed, false, -1, 23.5, 1.5, &s.TekstBitmap);
  TelIn(s.Diagram1, s.Uitkomst);
  ++s.AantalGedaan;
}

}  // namespace

int PokerKlasse(const Toestand& s) {
  int m = 0, q = 0;
  for (std::size_t i = 1; i <= 6; ++i) {
    m = std::max(m, int(s.WerkRij[i]));
    if (s.WerkRij[i] == 2) ++q;
  }
  if (q == 1 && m == 2) return 7;
  if (q == 2) return 6;
  if (m == 3 && q == 0) return 5;
  if (m == 3 && q == 1) return 4;
  if (m == 4) return 1;
  if (m == 1 && s.WerkRij[1] == 0) return 2;
  if (m == 1 && s.WerkRij[6] == 0) return 3;
  if (m == 1) return 8;
  return 0;
}

QString PokerNaam(int klasse) {
  static const QString namen[] = {
      QStringLiteral("Poker!"),        QStringLiteral("Carré"),      QStringLiteral("Grote Straat"),
      QStringLiteral("Kleine Straat"), QStringLiteral("Full House"), QStringLiteral("Drie Dezelfde"),
      QStringLiteral("Twee Paar"),     QStringLiteral("Eén Paar"),   QStringLiteral("Rommel")};
  return klasse >= 0 && klasse <= 8 ? namen[klasse] : QString();
}

namespace {

// The cross table's places and font on the picture side: its heading row stands a third down.
struct RiskMaten {
  int k, y0, M, R;
};

int RiskTabelBoven(const Toestand& s) { return s.PlaatjeBitmap.Height() / 3; }

RiskMaten RiskLetter(Toestand& s) {
  SchrijfTekst(s, QString(), clBlack, false, 0, 0, 0.9, &s.PlaatjeBitmap);
  Canvas& c = s.PlaatjeBitmap.canvas();
  // Opaque, so each number covers the one it replaces.
  c.Brush.Color = clBtnFace;
  c.Brush.Style = BrushStyle::Solid;
  return {c.TextWidth(QStringLiteral("AAAA")), RiskTabelBoven(s), s.Marge, s.RegelHoogte};
}

// The empty cross table: Ad's highest die across, Dik's down, dots where the counts will stand,
// the totals' row and column, and its captions; its counts and totals start at 0.
void TekenRiskKader(Toestand& s, int item) {
  Bitmap& b = s.PlaatjeBitmap;
  Canvas& c = b.canvas();
  SchrijfTekst(s, QString(), clBlue, false, 0, 0, 0.9, &b);
  c.Font.Color = clBlack;
  const int y0 = RiskTabelBoven(s);
  const int k = c.TextWidth(QStringLiteral("AAAA"));
  const int m = s.Marge, r = s.RegelHoogte;
  for (int i = 1; i <= 12; ++i) s.WerkRij[std::size_t(i)] = 0;
  const QString punt = QStringLiteral("·");
  for (int a = 1; a <= 6; ++a) {
    c.TextOut(8 * m + a * k, y0, QString::number(a));
    c.TextOut(9 * m, y0 + a * r, QString::number(a));
    c.TextOut(9 * m + 7 * k, y0 + a * r, punt);
    c.TextOut(8 * m + a * k, y0 + 8 * r, punt);
    for (int d = 1; d <= 6; ++d) {
      s.RiskTabel[std::size_t(a)][std::size_t(d)] = 0;
      c.TextOut(8 * m + a * k, y0 + d * r, punt);
    }
  }
  c.Pen.Color = clBlack;
  c.Pen.Width = std::max(1, Rond(s.Schaal));
  c.MoveTo(8 * m, y0 + 7 * r);
  c.LineTo(8 * m + 7 * k, y0 + 7 * r);
  c.MoveTo(8 * m + 7 * k, y0);
  c.LineTo(8 * m + 7 * k, y0 + 7 * r);

  SchrijfTekst(s, QStringLiteral("Hoogste"), clRed, false, m, 11, 1, &b);
  SchrijfTekst(s, QStringLiteral("Dik bij"), clRed, false, m, 12, 1, &b);
  SchrijfTekst(s, item == 2 ? QStringLiteral("2 stenen") : QStringLiteral("1 steen"), clRed, false, m, 13, 1, &b);
  SchrijfTekst(
      s, QStringLiteral("Hoogste Ad bij ") + (item == 0 ? QStringLiteral("2 stenen") : QStringLiteral("3 stenen")),
      clBlue, false, 13 * m, 7.5, 1, &b);
  const double rij0 = double(y0) / r;
  SchrijfTekst(s, QStringLiteral("som kolom"), clBlack, false, 2 * m, rij0 + 7.75, 1, &b);
  SchrijfTekst(s, QStringLiteral("."), clBlack, false, 9 * m + 7 * k, rij0 + 7.75, 1, &b);
  SchrijfTekst(s, QStringLiteral("som"), clBlack, false, 9 * m + 7 * k, 7.25, 1, &b);
  SchrijfTekst(s, QStringLiteral(" rij"), clBlack, false, 9 * m + 7 * k, 8.25, 1, &b);
}

// A number may be narrower than the one it replaces (digits differ in width): its cell is cleared first.
void SchrijfRiskCel(Canvas& c, const RiskMaten& m, int x, int y, int getal, TColor kleur) {
  c.Font.Color = kleur;
  c.FillRect(TRect{x, y, x + m.k - 1, y + c.TextHeight(QStringLiteral("0"))});
  c.TextOut(x, y, QString::number(getal));
}

void SchrijfRiskTotalen(Toestand& s, Canvas& c, const RiskMaten& m, int a, int d) {
  SchrijfRiskCel(c, m, 9 * m.M + 7 * m.k, m.y0 + d * m.R, int(s.WerkRij[std::size_t(6 + d)]), clMaroon);
  SchrijfRiskCel(c, m, 8 * m.M + a * m.k, m.y0 + 8 * m.R, int(s.WerkRij[std::size_t(a)]), clMaroon);
  SchrijfRiskCel(c, m, 9 * m.M + 7 * m.k, m.y0 + 8 * m.R, s.AantalGedaan, clMaroon);
}

void SchrijfRiskTelling(Toestand& s, Canvas& c, const RiskMaten& m, int a, int d) {
  SchrijfRiskCel(c, m, 8 * m.M + a * m.k, m.y0 + d * m.R, s.RiskTabel[std::size_t(a)][std::size_t(d)],
                 a > d ? clBlue : clRed);
}

}  // namespace

bool RiskTel(Toestand& s) {
  const int a = s.HoogsteAd, d = s.HoogsteDik;
  if (a < 1 || a > 6 || d < 1 || d > 6) return false;
  ++s.RiskTabel[std::size_t(a)][std::size_t(d)];
  ++s.WerkRij[std::size_t(a)];
  ++s.WerkRij[std::size_t(6 + d)];
  return true;
}

void RiskTabelBij(Toestand& s) {
  if (!RiskTel(s)) return;
  const RiskMaten m = RiskLetter(s);
  Canvas& c = s.PlaatjeBitmap.canvas();
  SchrijfRiskTelling(s, c, m, s.HoogsteAd, s.HoogsteDik);
  SchrijfRiskTotalen(s, c, m, s.HoogsteAd, s.HoogsteDik);
}

void TekenRiskTabel(Toestand& s) {
  const RiskMaten m = RiskLetter(s);
  Canvas& c = s.PlaatjeBitmap.canvas();
  for (int a = 1; a <= 6; ++a)
    for (int d = 1; d <= 6; ++d)
      if (s.RiskTabel[std::size_t(a)][std::size_t(d)] > 0) SchrijfRiskTelling(s, c, m, a, d);
  for (int i = 1; i <= 6; ++i) {
    if (s.WerkRij[std::size_t(6 + i)] > 0)
      SchrijfRiskCel(c, m, 9 * m.M + 7 * m.k, m.y0 + i * m.R, int(s.WerkRij[std::size_t(6 + i)]), clMaroon);
    if (s.WerkRij[std::size_t(i)] > 0)
      SchrijfRiskCel(c, m, 8 * m.M + i * m.k, m.y0 + 8 * m.R, int(s.WerkRij[std::size_t(i)]), clMaroon);
  }
  SchrijfRiskCel(c, m, 9 * m.M + 7 * m.k, m.y0 + 8 * m.R, s.AantalGedaan, clMaroon);
}

void RiskSerieBegin(Toestand& s, const Instellingen& inst, bool nieuw) {
  // An extra batch keeps counting in the table the series has.
  if (nieuw) TekenRiskKader(s, inst.RiskItem);
}

void SomOgenTrekking(Toestand& s, const Instellingen& inst) {
  TRun& run = s.Run;
  run.Begin();
  int som = 0;
  for (int i = 0; i < SomStenen(inst); ++i) som += run.Trek(Worp(s));
  run.Categorie = som;
}

// Ad throws first, then Dik; a tie goes to Dik.
void RiskTrekking(Toestand& s, const Instellingen& inst) {
  TRun& run = s.Run;
  run.Begin();
  s.HoogsteAd = 0;
  s.HoogsteDik = 0;
  for (int i = 0; i < RiskStenenAd(inst.RiskItem); ++i) s.HoogsteAd = std::max(s.HoogsteAd, run.Trek(Worp(s)));
  for (int j = 0; j < RiskStenenDik(inst.RiskItem); ++j) s.HoogsteDik = std::max(s.HoogsteDik, run.Trek(Worp(s)));
  run.Categorie = s.HoogsteAd > s.HoogsteDik ? 0 : 1;
}

void EnenTrekking(Toestand& s, const Instellingen& inst) {
  TRun& run = s.Run;
  run.Begin();
  int enen = 0;
  for (int i = 0; i < EnenStenen(inst); ++i)
    if (run.Trek(Worp(s)) == 1) ++enen;
  run.Categorie = enen;
}

// Five dice, their faces counted in WerkRij[1..6].
void PokerTrekking(Toestand& s, const Instellingen&) {
  TRun& run = s.Run;
  run.Begin();
  std::fill(s.WerkRij.begin() + 1, s.WerkRij.begin() + 7, 0u);
  for (int i = 0; i < 5; ++i) ++s.WerkRij[std::size_t(run.Trek(Worp(s)))];
  run.Categorie = PokerKlasse(s);
}

void SomOgenLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok) {
  const SomMaat m(s, inst);
  const int p = klok.Tag;
  if (p < m.n) SomWorp(s, m, p);
  if (p == m.n) SomTel(s);
  if (p == m.n + 1) {
    klok.Tag = -1;
    TekenGrafiek(s, s.PlaatjeBitmap, s.TekenVak, s.Diagram1, s.Uitkomst);
  }
}

void SomOgenVoorbereiden(Toestand& s, const Instellingen& inst) {
  BereidStenenVoor(s, SomMaat(s, inst).w, ZaadX(s), ZaadY(s), RunKleuren(s), false);
}

void RiskVoorbereiden(Toestand& s, const Instellingen& inst) {
  const RiskMaat m(s, inst);
  const QPoint zaad = RiskAdZaad(s);
  BereidStenenVoor(s, m.w, zaad.x(), zaad.y(), {clAqua});
  BereidStenenVoor(s, m.w, ZaadX(s), ZaadY(s), {clYellow});
}

void EnenVoorbereiden(Toestand& s, const Instellingen& inst) {
  const int w = EnenMaat(s, inst).w;
  BereidStenenVoor(s, w, Rond(0.5 * w), Rond(0.25 * w), {clRed, clWhite}, false);
}

void PokerVoorbereiden(Toestand& s, const Instellingen&) {
  BereidStenenVoor(s, PokerMaat(s), ZaadX(s), ZaadY(s), RunKleuren(s), false);
}

void SomOgenSnel(Toestand& s, const Instellingen& inst) {
  const SomMaat m(s, inst);
  for (int i = 0; i < m.n; ++i) SomWorp(s, m, i);
  SomTel(s);
  TekenGrafiek(s, s.PlaatjeBitmap, s.TekenVak, s.Diagram1, s.Uitkomst);
}

void RiskLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok) {
  const RiskMaat m(s, inst);
  const int p = klok.Tag;
  if (p <= 0) RiskBegin(s, m);
  if (p < m.nA) RiskWorpAd(s, m, std::max(p, 0));
  if (p == m.nA - 1)
    SchrijfTekst(s, QStringLiteral("hoogste= ") + QString::number(s.HoogsteAd), clBlue, false, X2(s), 0.75, 1.5,
                 &s.TekstBitmap);
  if (p >= m.nA && p < m.nA + m.nD) RiskWorpDik(s, m, p - m.nA);
  if (p == m.nA + m.nD) {
    SchrijfTekst(s, QStringLiteral("hoogste= ") + QString::number(s.HoogsteDik), clRed, false, X2(s), m.r + 3, 1.5,
                 &s.TekstBitmap);
    RiskUitslag(s, QStringLiteral("winnaar: "));
    RiskTabelBij(s);
    klok.Tag = -1;
    TekenGrafiek(s, s.PlaatjeBitmap, s.TekenVak, s.Diagram1, 1);
  }
}

void RiskSnel(Toestand& s, const Instellingen& inst) {
  const RiskMaat m(s, inst);
  RiskBegin(s, m);
  for (int i = 0; i < m.nA; ++i) RiskWorpAd(s, m, i);
  for (int j = 0; j < m.nD; ++j) RiskWorpDik(s, m, j);
  RiskUitslag(s, QStringLiteral("winnaar = "));
  TekenGrafiek(s, s.PlaatjeBitmap, s.TekenVak, s.Diagram1, 1);
  RiskTabelBij(s);
}

void EnenLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok) {
  const EnenMaat m(s, inst);
  const int p = klok.Tag;
  if (p == 0) EnenBegin(s);
  if (p < m.n) EnenWorp(s, m, p);
  if (p == m.n) EnenTel(s);
  if (p == m.n + 1) {
    klok.Tag = -1;
    TekenGrafiek(s, s.PlaatjeBitmap, s.TekenVak, s.Diagram1, s.Uitkomst);
  }
}

void EnenSnel(Toestand& s, const Instellingen& inst) {
  const EnenMaat m(s, inst);
  EnenBegin(s);
  for (int i = 0; i < m.n; ++i) EnenWorp(s, m, i);
  EnenTel(s);
  TekenGrafiek(s, s.PlaatjeBitmap, s.TekenVak, s.Diagram1, s.Uitkomst);
}

void PokerLangzaam(Toestand& s, const Instellingen&, KlokStand& klok) {
  const int p = klok.Tag;
  if (p < 5) PokerWorp(s, p);
  if (p == 5) PokerTel(s);
  if (p == 6) {
    klok.Tag = -1;
    TekenGrafiek(s, s.PlaatjeBitmap, s.TekenVak, s.Diagram1, PokerKlasse(s));
  }
}

void PokerSnel(Toestand& s, const Instellingen&) {
  for (int i = 0; i < 5; ++i) PokerWorp(s, i);
  PokerTel(s);
  TekenGrafiek(s, s.PlaatjeBitmap, s.TekenVak, s.Diagram1, PokerKlasse(s));
}

}  // namespace vorn
