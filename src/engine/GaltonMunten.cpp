// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "Cellen.h"
#include "Experimenten.h"
#include "Galton.h"
#include "Grenzen.h"
#include "Tekenen.h"
#include "Toestand.h"

namespace vorn {

namespace {

// A yes/no event of probability p. The draws are multiples of 2^-32, which the program's
// real type holds exactly, so no rounding is needed before comparing.
bool Gebeurt(Toestand& s, double p) { return s.Random() < p; }

// A fresh board with the ball in the chute, and the run's headings. Uitkomst follows the ball:
// the right turns it has made so far.
void GaltonBegin(Toestand& s, const Instellingen& inst) {
  WisRegels(s, s.PlaatjeBitmap, 0, double(s.TekenVak.Top) / s.RegelHoogte);
  KaderBitmap(s, s.PlaatjeBitmap, clBlack);
  WisRegels(s, s.TekstBitmap, 0, 4);
  s.Uitkomst = 0;
  SchrijfTekst(s, QStringLiteral("Vorn op rechtsaf = ") + inst.KopVornTekst, clBlue, false, -1, 0, 1, &s.TekstBitmap);
  SchrijfTekst(s, QStringLiteral("Balletje nr.: ") + QString::number(s.AantalGedaan + 1), clBlue, false, -1, 1.5, 1.25,
               &s.TekstBitmap);
  TekenGaltonBord(s, s.GaltonHoogte, s.TekenVak2, s.PlaatjeBitmap);
  TekenBalWeg(s, s.GaltonHoogte, -1, 0, 0, s.TekenVak2, s.PlaatjeBitmap);
}

// The ball falls through row `rij`, from the node it reached with Uitkomst right turns.
void GaltonVal(Toestand& s, int rij) {
  const bool rechts = s.Run[rij] != 0;
  TekenBalWeg(s, s.GaltonHoogte, rij, s.Uitkomst, rechts ? 1 : 0, s.TekenVak2, s.PlaatjeBitmap);
  if (rechts) ++s.Uitkomst;
}

void GaltonTel(Toestand& s) {
  s.Uitkomst = s.Run.Categorie;
  TelIn(s.Diagram1, s.Uitkomst);
  ++s.AantalGedaan;
}

// Three coins to a row, or two large ones side by side.
struct MuntMaat {
  int n, w;
  MuntMaat(const Toestand& s, const Instellingen& inst) : n(Munten(inst)) {
    const int W = s.TekstBitmap.Width();
    w = n > 2 ? (W - 4 * s.Marge) / 3 : (W - 3 * s.Marge) / 2;
  }
};

void MuntenBegin(Toestand& s, const Instellingen& inst) {
  WisRegels(s, s.TekstBitmap, 0, 4);
  SchrijfTekst(s, QStringLiteral("Worp ") + QString::number(s.AantalGedaan + 1), clBlue, false, -1, 1.5, 1.25,
               &s.TekstBitmap);
  SchrijfTekst(s, QStringLiteral("Vorn op KOP = ") + inst.KopVornTekst, clBlue, false, -1, 0, 1, &s.TekstBitmap);
}

void MuntWorp(Toestand& s, const MuntMaat& m, int i) {
  const bool kop = s.Run[i] != 0;
  const int x = s.Marge + (i % 3) * (m.w + s.Marge);
  const int y = 3 * s.RegelHoogte + s.Marge + (i / 3) * (m.w + s.Marge);
  KopieerCel(s, s.TekstBitmap, kop ? KopCel : MuntCel, x, y, m.w);
}

void MuntenTel(Toestand& s) {
  s.Uitkomst = s.Run.Categorie;
  s.TekstBitmap.canvas().Brush.Style = BrushStyle::Clear;
  const int rij = (s.TekstBitmap.Height() - 2 * s.RegelHoogte - s.Marge) / s.RegelHoogte;
  SchrijfTekst(s, QStringLiteral("Aantal kop = ") + QString::number(s.Uitkomst), clBlue, false, -1, rij, 1.5,
               &s.TekstBitmap);
  TelIn(s.Diagram1, s.Uitkomst);
  ++s.AantalGedaan;
}

// n events of probability p, each kept as 1 or 0; the category is how many happened.
void Successen(Toestand& s, int n, double p) {
  TRun& run = s.Run;
  run.Begin();
  int raak = 0;
  for (int i = 0; i < n; ++i) raak += run.Trek(Gebeurt(s, p) ? 1 : 0);
  run.Categorie = raak;
}

}  // namespace

// The board of a new series has as many rows as it was set to; its chart waits for its first run.
void GaltonSerieBegin(Toestand& s, const Instellingen& inst, bool nieuw) {
  if (nieuw) s.GaltonHoogte = inst.SteenWaarde;
}

void GaltonAfmaakPlaatje(Toestand& s) { TekenGaltonBord(s, s.GaltonHoogte, s.TekenVak2, s.PlaatjeBitmap); }

void GaltonTrekking(Toestand& s, const Instellingen& inst) { Successen(s, GaltonRijen(inst), s.KopVornWaarde); }

void MuntenTrekking(Toestand& s, const Instellingen& inst) { Successen(s, Munten(inst), s.KopVornWaarde); }

void GaltonLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok) {
  const int n = GaltonRijen(inst), t = klok.Tag;
  if (t == 0) GaltonBegin(s, inst);
  if (t >= 1 && t <= n) GaltonVal(s, t - 1);
  if (t == n + 1) {
    GaltonTel(s);
    klok.Tag = -1;
    TekenGrafiek(s, s.PlaatjeBitmap, s.TekenVak, s.Diagram1, s.Uitkomst);
  }
}

void GaltonSnel(Toestand& s, const Instellingen& inst) {
  const int n = GaltonRijen(inst);
  GaltonBegin(s, inst);
  for (int rij = 0; rij < n; ++rij) GaltonVal(s, rij);
  GaltonTel(s);
  TekenGrafiek(s, s.PlaatjeBitmap, s.TekenVak, s.Diagram1, s.Uitkomst);
}

void MuntenLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok) {
  const MuntMaat m(s, inst);
  const int t = klok.Tag;
  if (t == 0) MuntenBegin(s, inst);
  if (t < m.n) MuntWorp(s, m, t);
  if (t == m.n) MuntenTel(s);
  if (t == m.n + 1) {
    klok.Tag = -1;
    TekenGrafiek(s, s.PlaatjeBitmap, s.TekenVak, s.Diagram1, s.Uitkomst);
  }
}

void MuntenSnel(Toestand& s, const Instellingen& inst) {
  const MuntMaat m(s, inst);
  MuntenBegin(s, inst);
  for (int i = 0; i < m.n; ++i) MuntWorp(s, m, i);
  MuntenTel(s);
  TekenGrafiek(s, s.PlaatjeBitmap, s.TekenVak, s.Diagram1, s.Uitkomst);
}

}  // namespace vorn
