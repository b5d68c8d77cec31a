// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trekken.h"

#include <algorithm>
#include <cmath>

#include "Cellen.h"
#include "Experimenten.h"
#include "Functies.h"
#include "Getallen.h"
#include "Grenzen.h"
#include "Staafdiagram.h"
#include "Tekenen.h"
#include "Toestand.h"

namespace vorn {

namespace {

std::uint32_t& Cel(Toestand& s, int i) { return s.WerkRij[std::size_t(i)]; }

// Experiment 6: five portraits to a band, the teacher above the photo handed to him.
struct PortretMaat {
  int n, pw, hb, x0 = 0;
  PortretMaat(const Toestand& s, const Instellingen& inst)
      : n(Portretten(inst)),
        pw((s.PlaatjeBitmap.Width() - 6 * s.Marge) / 5),
        hb((s.PlaatjeBitmap.Height() - 3 * s.RegelHoogte) / 2) {
    // On a picture side wider than high, portraits as wide as a fifth of it would run into the
    // next band and the result line: they keep to the band's height, and the row is centred.
    const int hoogstens = (hb - s.RegelHoogte - s.Marge) / 2;
    if (pw > hoogstens) {
      x0 = (s.PlaatjeBitmap.Width() - 6 * s.Marge - 5 * hoogstens) / 2;
      pw = hoogstens;
    }
  }
  int Band(int i) const { return (i - 1) / 5; }
  int X(const Toestand& s, int i) const { return x0 + s.Marge + ((i - 1) % 5) * (pw + s.Marge); }
  int LeraarY(const Toestand& s, int i) const { return hb * Band(i) + 2 * s.RegelHoogte; }
  int BabyY(const Toestand& s, int i) const { return hb * Band(i) + 3 * s.RegelHoogte + pw; }
};

// The pair's letter (A for the first teacher and his photo, B for the second, ...) on a white disc
// in the portrait's top-left corner: a teacher and his photo show the same letter, a cue that
// needs no colour. The canvas keeps its pen, brush and font.
void PortretLetter(Toestand& s, const PortretMaat& m, int x, int y, std::uint32_t paar) {
  Canvas& c = s.PlaatjeBitmap.canvas();
  const TPen pen = c.Pen;
  const TBrush brush = c.Brush;
  const TFont font = c.Font;
  c.Font.ZetPixelHoogte(std::max(7, m.pw / 5));
  c.Font.Bold = true;
  c.Font.Italic = false;
  const int midden = Rond(0.15 * m.pw);
  LetterBal(s, x + midden, y + midden, QChar(u'A' + int(paar) - 1), s.PlaatjeBitmap, clWhite);
  c.Pen = pen;
  c.Brush = brush;
  c.Font = font;
}

// The teachers in their colours; the run's shuffle has handed each a photo in WerkRij.
void PortrettenBegin(Toestand& s, const PortretMaat& m, int zaadX, int zaadY) {
  Bitmap& b = s.PlaatjeBitmap;
  if (m.n > 5) {
    Canvas& c = b.canvas();
    c.Pen.Color = clBlack;
    c.Pen.Width = Rond(3 * s.Schaal);
    c.MoveTo(0, b.Height() / 2);
    c.LineTo(b.Width(), b.Height() / 2);
  }
  SchrijfTekst(s, QStringLiteral("Poging ") + QString::number(s.AantalGedaan + 1), clBlue, false, -1, 0.25, 1.25, &b);
  for (int i = 1; i <= m.n; ++i) {
    KleurCel(s, b, LeraarCel, m.X(s, i), m.LeraarY(s, i), m.pw, s.Kleuren[std::size_t(i)], zaadX, zaadY);
    PortretLetter(s, m, m.X(s, i), m.LeraarY(s, i), std::uint32_t(i));
  }
}

// The photo teacher i was given, in the colour and with the letter of the teacher it belongs to.
void PortretGeef(Toestand& s, const PortretMaat& m, int i, int zaadX, int zaadY) {
  const std::uint32_t foto = Cel(s, i);
  KleurCel(s, s.PlaatjeBitmap, BabyCel, m.X(s, i), m.BabyY(s, i), m.pw, s.Kleuren[std::size_t(foto)], zaadX, zaadY);
  PortretLetter(s, m, m.X(s, i), m.BabyY(s, i), foto);
}

void PortrettenTel(Toestand& s) {
  s.Uitkomst = s.Run.Categorie;
  Bitmap& b = s.PlaatjeBitmap;
  b.canvas().Brush.Style = BrushStyle::Clear;
  SchrijfTekst(s, QStringLiteral("Aantal GOED = ") + QString::number(s.Uitkomst), clBlue, false, -1,
               double(b.Height() - s.RegelHoogte - s.Marge) / s.RegelHoogte, 1.5, &b);
  TelIn(s.Diagram1, s.Uitkomst);
  ++s.AantalGedaan;
}

// Experiment 7: one table line per run on the picture side, twenty lines to a page.
struct LottoMaat {
  int n, k;
  double u, Y;
  LottoMaat(const Toestand& s, const Instellingen& inst)
      : n(LottoBallen(inst)),
        k(LottoTrek(s.KopVornWaarde)),
        u(s.PlaatjeBitmap.Width() * 0.01),
        Y(s.AantalGedaan % 20 + 3) {}
};

bool Gekozen(const Instellingen& inst, std::uint32_t b) { return b < inst.LottoGekozen.size() && inst.LottoGekozen[b]; }

void LottoBegin(Toestand& s, const LottoMaat& m) {
  Bitmap& b = s.PlaatjeBitmap;
  if (s.AantalGedaan % 20 == 0) WisRegels(s, b, 0, 25);
  ProcentLijn(s, b, 0, 8, 100, 8, 2, clBlack);
  const double W = b.Width();
  SchrijfTekst(s, QStringLiteral("Nr."), clBlack, false, 0.02 * W, 0.75, 1, &b);
  SchrijfTekst(s, QStringLiteral("Trekking"), clBlack, false, 0.25 * W, 0.75, 1, &b);
  SchrijfTekst(s, QStringLiteral("Res."), clBlack, false, 0.7 * W, 0.75, 1, &b);
  SchrijfTekst(s, QStringLiteral("GOED"), clBlue, false, 0.85 * W, 0.75, 1, &b);
  // Near-black, not black: the column lines are thinner than the heading's rule.
  ProcentLijn(s, b, 10, 3, 10, 95, 0, 1);
  ProcentLijn(s, b, 80, 3, 80, 95, 0, 1);
  SchrijfTekst(s, QString::number(s.AantalGedaan + 1), clBlack, false, m.u, m.Y, 0.9, &b);
}

void LottoBal(Toestand& s, const Instellingen& inst, const LottoMaat& m, int i) {
  const std::uint32_t bal = Cel(s, i);
  const bool raak = Gekozen(inst, bal);
  SchrijfTekst(s, QString::number(bal), raak ? clRed : clBlue, false, m.u * (10 * i + 2), m.Y, 1, &s.PlaatjeBitmap);
}

void LottoExtra(Toestand& s, const Instellingen& inst, const LottoMaat& m) {
  const std::uint32_t bal = Cel(s, m.k + 1);
  SchrijfTekst(s, QString::number(bal), Gekozen(inst, bal) ? clRed : clBlack, false, m.u * 72, m.Y, 1,
               &s.PlaatjeBitmap);
}

// The score: all k is the first prize, k − 1 and the extra ball the second (category k + 1).
void LottoTel(Toestand& s, const LottoMaat& m) {
  Bitmap& b = s.PlaatjeBitmap;
  const double x = m.u * 90;
  s.Uitkomst = s.Run.Categorie;
  if (s.Uitkomst == m.k) {
    SchrijfTekst(s, QStringLiteral("1e pr"), clRed, false, x, m.Y, 1, &b);
  } else if (s.Uitkomst == m.k + 1) {
    SchrijfTekst(s, QStringLiteral("2e pr"), clBlue, false, x, m.Y, 1, &b);
  } else {
    SchrijfTekst(s, QString::number(s.Uitkomst), clBlack, false, x, m.Y, 1, &b);
  }
  TelIn(s.Diagram1, s.Uitkomst);
  ++s.AantalGedaan;
  TekenGrafiek(s, s.TekstBitmap, s.TekenVak, s.Diagram1, s.Diagram1.Laag - 1);
}

// Experiment 9: ten apples to a row in the crate, filled from the bottom.
struct AppelMaat {
  int n, k, a;
  AppelMaat(const Toestand& s, const Instellingen& inst)
      : n(Appels(inst)), k(AppelsPak(inst)), a((s.PlaatjeBitmap.Height() - 6 * s.Marge - 6 * s.RegelHoogte) / 10) {}
  int X(const Toestand& s, int r) const { return ((r - 1) % 10) * a + 3 * s.Marge; }
  int Y(const Toestand& s, int r) const { return (9 - (r - 1) / 10) * a + 3 * s.Marge + 3 * s.RegelHoogte; }
};

const TRect& AppelCel(std::uint32_t cel) { return cel % 2 == 1 ? RotteAppelCel : GoedeAppelCel; }

void TekenAppels(Toestand& s, const AppelMaat& m) {
  for (int r = 1; r <= m.n; ++r) KopieerCel(s, s.PlaatjeBitmap, AppelCel(Cel(s, r)), m.X(s, r), m.Y(s, r), m.a);
}

// The frame around a crate slot: blue marks it, the button face unmarks it, and a solid
// button face takes the apple out of the picture.
void Kader(Toestand& s, const AppelMaat& m, int x, int y, TColor pen, bool weg) {
  Canvas& c = s.PlaatjeBitmap.canvas();
  c.Pen.Color = pen;
  c.Pen.Width = Rond(s.Schaal);
  c.Brush.Color = clBtnFace;
  c.Brush.Style = weg ? BrushStyle::Solid : BrushStyle::Clear;
  c.Rectangle(x - 2, y - 1, x + m.a, y + m.a + 1);
}

void Markeer(Toestand& s, const AppelMaat& m, int r) {
  s.HoogsteAd = m.X(s, r);
  s.HoogsteDik = m.Y(s, r);
  Kader(s, m, s.HoogsteAd, s.HoogsteDik, clBlue, false);
}

void AppelsBegin(Toestand& s, const AppelMaat& m, bool krat) {
  Bitmap& b = s.PlaatjeBitmap;
  WisRegels(s, b, 0, 3.5);
  WisRegels(s, b, 21.5, 25);
  SchrijfTekst(s, QStringLiteral("Met terugleggen:"), clBlue, false, s.Marge, 0.25, 1, &b);
  SchrijfTekst(s, QStringLiteral("Zonder terugleggen:"), clBlue, false, s.Marge, 21.75, 1, &b);
  if (krat) TekenAppels(s, m);
}

// The apple taken i-th with replacement, into square i of the upper row; returns its slot.
int PakMet(Toestand& s, const AppelMaat& m, int i) {
  const int r = s.Run[i];
  KopieerCel(s, s.PlaatjeBitmap, AppelCel(Cel(s, r)), s.Marge + i * m.a, s.Marge + s.RegelHoogte, m.a);
  return r;
}

// The apple taken i-th without replacement, into square i of the lower row; returns its slot, or
// 0 when the crate had none left (which the settings never allow).
int PakZonder(Toestand& s, const AppelMaat& m, int i) {
  const int r = s.Run[m.k + i];
  if (r == 0) return 0;
  KopieerCel(s, s.PlaatjeBitmap, AppelCel(Cel(s, r)), s.Marge + i * m.a, Rond(22.5 * s.RegelHoogte + s.Marge), m.a);
  return r;
}

void SchrijfRot(Toestand& s, double rij) {
  Bitmap& b = s.PlaatjeBitmap;
  const int x = b.Width() - b.canvas().TextWidth(QStringLiteral("Rot = 99"));
  SchrijfTekst(s, QStringLiteral("Rot: ") + QString::number(s.Uitkomst), clBlue, false, x, rij, 1, &b);
}

// The sample with replacement is counted in the first chart, but the run only at the end.
void AppelsMetTel(Toestand& s) {
  s.Uitkomst = s.Run.Categorie;
  SchrijfRot(s, 2);
  TelIn(s.Diagram1, s.Uitkomst);
  TekenGrafiek(s, s.TekstBitmap, s.TekenVak, s.Diagram1, s.Uitkomst);
}

void AppelsZonderTel(Toestand& s) {
  s.Uitkomst = s.Run.Categorie2;
  SchrijfRot(s, 23.25);
  TelIn(s.Diagram2, s.Uitkomst);
  ++s.AantalGedaan;
  TekenGrafiek(s, s.TekstBitmap, s.TekenVak2, s.Diagram2, s.Uitkomst);
}

}  // namespace

void TrekGetallen(Toestand& s, int aantal, int n, bool gesorteerd) {
  aantal = std::clamp(aantal, 0, 100);
  const int echt = std::clamp(n, 0, aantal);
  int i = 1;
  while (i <= echt) {
    const std::uint32_t b = std::uint32_t(s.Random(n) + 1);
    Cel(s, i) = b;
    if (std::find(s.WerkRij.begin() + 1, s.WerkRij.begin() + i, b) == s.WerkRij.begin() + i) ++i;
  }
  for (int j = echt + 1; j <= aantal; ++j) Cel(s, j) = 0;
  if (gesorteerd) std::sort(s.WerkRij.begin() + 1, s.WerkRij.begin() + echt + 1);
}

void TekenKrat(Toestand& s, const Instellingen& inst, bool nieuw) {
  Bitmap& b = s.PlaatjeBitmap;
  Canvas& c = b.canvas();
  const AppelMaat m(s, inst);
  const int M = s.Marge, R = s.RegelHoogte, a = m.a;
  c.Pen.Color = clBlack;
  c.Pen.Width = Rond(5 * s.Schaal);
  c.MoveTo(2 * M, 3 * M + 3 * R);
  c.LineTo(2 * M, 4 * M + 3 * R + 10 * a);
  c.LineTo(4 * M + 10 * a, 4 * M + 3 * R + 10 * a);
  c.LineTo(4 * M + 10 * a, 3 * M + 3 * R);
  c.Pen.Width = Rond(s.Schaal);
  for (int r = 1; r <= m.n; ++r) {
    if (nieuw)
      Cel(s, r) = 0;
    else if (Cel(s, r) >= 2)
      Cel(s, r) -= 2;
  }
  SchrijfTekst(s, QStringLiteral("Met terugleggen:"), clBlue, false, M, 0.25, 1, &b);
  SchrijfTekst(s, QStringLiteral("Zonder terugleggen:"), clBlue, false, M, 21.75, 1, &b);
  if (nieuw) {
    // More rotten apples than the crate holds could never be placed.
    const int rot = s.KopVornWaarde > 0 ? int(std::ceil(std::min(s.KopVornWaarde, double(m.n)))) : 0;
    for (int r = 0; r < rot;) {
      const int k = s.Random(m.n) + 1;
      if (Cel(s, k) == 0) {
        Cel(s, k) = 1;
        ++r;
      }
    }
  }
  TekenAppels(s, m);
  const QString appels = QStringLiteral(" appels");
  const QString regels[] = {QStringLiteral("Totaal:"), QString::number(m.n) + appels,
                            QStringLiteral("Rot:"),    KortsteVorm(s.KopVornWaarde, DecimaalTeken()) + appels,
                            QStringLiteral("Pakken:"), QString::number(inst.PakWaarde) + appels};
  // The crate grows with the side's height: on a side narrow for its height the column beside
  // it moves in, so that its lines end within the margin.
  c.Font.Size = TekstGrootte(s, c, 1);
  c.Font.Bold = false;
  int breedste = 0;
  for (const QString& r : regels) breedste = std::max(breedste, c.TextWidth(r));
  const double x = std::min(2 * M + 11 * a, b.Width() - ZijMarge(s, c) - breedste);
  const double rijen[] = {5, 6, 8, 9, 11, 12};
  for (std::size_t i = 0; i < std::size(regels); ++i) SchrijfTekst(s, regels[i], clBlack, false, x, rijen[i], 1, &b);
}

// A uniform shuffle of the n photos in WerkRij; the category is how many teachers got their own.
void PortrettenTrekking(Toestand& s, const Instellingen& inst) {
  TRun& run = s.Run;
  run.Begin();
  const int n = Portretten(inst);
  for (int i = 1; i <= n; ++i) Cel(s, i) = std::uint32_t(i);
  int goed = 0;
  for (int i = 1; i <= n; ++i) {
    Verwissel(Cel(s, i), Cel(s, s.Random(n - i + 1) + i));
    if (Cel(s, i) == std::uint32_t(i)) ++goed;
  }
  run.Categorie = goed;
}

// k balls and the extra ball from the drum into WerkRij[1..k + 1], in the order drawn. The score:
// the pupil's numbers among the k, with k − 1 right and the extra ball the second prize, k + 1.
void LottoTrekking(Toestand& s, const Instellingen& inst) {
  TRun& run = s.Run;
  run.Begin();
  const int k = LottoTrek(s.KopVornWaarde);
  TrekGetallen(s, k + 1, LottoBallen(inst), false);
  int goed = 0;
  for (int i = 1; i <= k; ++i)
    if (Gekozen(inst, Cel(s, i))) ++goed;
  if (goed == k - 1 && Gekozen(inst, Cel(s, k + 1))) goed = k + 1;
  run.Categorie = goed;
}

// The apples taken out in the last run go back into the crate; then k are taken with
// replacement and k without, those staying out (2 added to their slot) until the next run.
void AppelsTrekking(Toestand& s, const Instellingen& inst) {
  TRun& run = s.Run;
  run.Begin();
  const int n = Appels(inst), k = AppelsPak(inst);
  for (int r = 1; r <= n; ++r)
    if (Cel(s, r) > 1) Cel(s, r) -= 2;
  int met = 0, zonder = 0;
  for (int i = 0; i < k; ++i)
    if (Cel(s, run.Trek(s.Random(n) + 1)) % 2 == 1) ++met;
  for (int i = 0; i < k; ++i) {
    if (std::none_of(s.WerkRij.begin() + 1, s.WerkRij.begin() + n + 1, [](std::uint32_t c) { return c < 2; })) {
      run.Trek(0);
      continue;
    }
    int r;
    do r = s.Random(n) + 1;
    while (Cel(s, r) >= 2);
    if (Cel(s, run.Trek(r)) % 2 == 1) ++zonder;
    Cel(s, r) += 2;
  }
  run.Categorie = met;
  run.Categorie2 = zonder;
}

void LottoSerieBegin(Toestand& s, const Instellingen& inst, bool) {
  Bitmap* tekst = &s.TekstBitmap;
  SchrijfTekst(
      s, QStringLiteral("Lotto ") + inst.KopVornTekst + QStringLiteral(" uit ") + QString::number(inst.SteenWaarde),
      clRed, false, -1, 0.25, 1.5, tekst);
  SchrijfTekst(s, QStringLiteral("Jouw Lotto-getallen:"), clBlue, false, -1, 1.75, 1.5, tekst);
  // The pupil's k numbers, ascending as the settings show them.
  const int k = Rond(s.KopVornWaarde);
  QString getallen;
  for (std::size_t b = 1, n = 0; b < inst.LottoGekozen.size() && int(n) < k; ++b)
    if (inst.LottoGekozen[b]) {
      getallen += QStringLiteral("  ") + QString::number(b);
      ++n;
    }
  SchrijfTekst(s, TrimSpaties(getallen), clRed, false, -1, 3.5, 1.25, tekst);
}

// A new series fills the crate afresh under the headings of its two charts; an extra batch puts
// back the apples the last run took.
void AppelsSerieBegin(Toestand& s, const Instellingen& inst, bool nieuw) {
  if (nieuw) {
    SchrijfTekst(s, QStringLiteral("Met terugleggen"), clRed, false, TekstMidden, 0, 1.5, &s.TekstBitmap);
    SchrijfTekst(s, QStringLiteral("Zonder terugleggen"), clRed, false, TekstMidden, 13, 1.5, &s.TekstBitmap);
  }
  TekenKrat(s, inst, nieuw);
}

// The quick runs never redraw the crate, so it would keep the holes of the last slow run.
void AppelsNaarSnel(Toestand& s, const Instellingen& inst) { TekenKrat(s, inst, false); }

// With replacement above, without below, as wide as the text side so that their captions stand
// to the right of them, both on one scale and with the last run's bars red.
void AppelsEindGrafieken(Toestand& s, int) {
  const double top = MaxReal(EindTop(s, s.Diagram1), EindTop(s, s.Diagram2));
  for (TDiagram* d : {&s.Diagram1, &s.Diagram2}) {
    d->Maximum = top;
    d->Stap = 0.05;
  }
  const GrafiekVakken vakken = TweeGrafieken(s, s.TekstBitmap.Width());
  TekenGrafiek(s, s.PlaatjeBitmap, vakken.Onder, s.Diagram2, s.Uitkomst);
  TekenGrafiek(s, s.PlaatjeBitmap, vakken.Boven, s.Diagram1, s.Uitkomst);
  AppelsEindTeksten(s, s.PlaatjeBitmap);
}

void AppelsEindTeksten(Toestand& s, Bitmap& doek) {
  Bitmap* p = &doek;
  SchrijfTekst(s, QStringLiteral("Met"), clRed, false, TekstRechts, 2.5, 1.5, p);
  SchrijfTekst(s, QStringLiteral("terugleggen"), clRed, false, TekstRechts, 4, 1.5, p);
  SchrijfTekst(s, QStringLiteral("(Binomiaal)"), clBlue, false, TekstRechts, 5.5, 1, p);
  SchrijfTekst(s, QStringLiteral("Zonder"), clRed, false, TekstRechts, 18, 1.5, p);
  SchrijfTekst(s, QStringLiteral("terugleggen"), clRed, false, TekstRechts, 19.5, 1.5, p);
  SchrijfTekst(s, QStringLiteral("(Hypergeometrisch)"), clBlue, false, TekstRechts, 21, 1, p);
}

void PortrettenLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok) {
  const PortretMaat m(s, inst);
  const int t = klok.Tag, zaad = Rond(0.55 * m.pw);
  if (t == 0) PortrettenBegin(s, m, zaad, zaad);
  if (t >= 1 && t <= m.n) PortretGeef(s, m, t, zaad, zaad);
  if (t == m.n + 1) {
    // "goed" in the text row between a teacher and his own photo.
    for (int k = 1; k <= m.n; ++k)
      if (Cel(s, k) == std::uint32_t(k))
        SchrijfTekst(s, QStringLiteral("goed"), clBlue, false, 0.3 * m.pw + m.X(s, k),
                     double(m.LeraarY(s, k) + m.pw) / s.RegelHoogte, 1, &s.PlaatjeBitmap);
    PortrettenTel(s);
  }
  if (t == m.n + 2) {
    klok.Tag = -1;
    TekenGrafiek(s, s.TekstBitmap, s.TekenVak, s.Diagram1, s.Uitkomst);
  }
}

void PortrettenVoorbereiden(Toestand& s, const Instellingen& inst) {
  const PortretMaat m(s, inst);
  // Every quick run shows each teacher and each baby in a colour of its own: all of them at once.
  const std::vector<TColor> kleuren(s.Kleuren.begin() + 1, s.Kleuren.begin() + 1 + m.n);
  BereidCelVoor(s, s.PlaatjeBitmap, LeraarCel, m.pw, Rond(0.5 * m.pw), Rond(0.5 * m.pw), kleuren);
  BereidCelVoor(s, s.PlaatjeBitmap, BabyCel, m.pw, Rond(0.55 * m.pw), Rond(0.5 * m.pw), kleuren);
}

void PortrettenSnel(Toestand& s, const Instellingen& inst) {
  const PortretMaat m(s, inst);
  PortrettenBegin(s, m, Rond(0.5 * m.pw), Rond(0.5 * m.pw));
  for (int i = 1; i <= m.n; ++i) PortretGeef(s, m, i, Rond(0.55 * m.pw), Rond(0.5 * m.pw));
  PortrettenTel(s);
  TekenGrafiek(s, s.TekstBitmap, s.TekenVak, s.Diagram1, s.Uitkomst);
}

void LottoLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok) {
  const LottoMaat m(s, inst);
  const int t = klok.Tag;
  if (t == 0) LottoBegin(s, m);
  if (t < m.k) LottoBal(s, inst, m, t + 1);
  if (t == m.k) LottoExtra(s, inst, m);
  if (t == m.k + 1) {
    LottoTel(s, m);
    klok.Tag = -1;
  }
}

void LottoSnel(Toestand& s, const Instellingen& inst) {
  const LottoMaat m(s, inst);
  LottoBegin(s, m);
  for (int i = 1; i <= m.k; ++i) LottoBal(s, inst, m, i);
  LottoExtra(s, inst, m);
  LottoTel(s, m);
}

void AppelsLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok) {
  const AppelMaat m(s, inst);
  const int t = klok.Tag, k = m.k;
  if (t <= 0) AppelsBegin(s, m, true);
  if (t >= 0 && t < k) {
    if (t > 0) Kader(s, m, s.HoogsteAd, s.HoogsteDik, clBtnFace, false);
    Markeer(s, m, PakMet(s, m, t));
  }
  if (t == k) {
    Kader(s, m, s.HoogsteAd, s.HoogsteDik, clBtnFace, false);
    AppelsMetTel(s);
  }
  if (t > k && t <= 2 * k) {
    if (t > k + 1) Kader(s, m, s.HoogsteAd, s.HoogsteDik, clBtnFace, true);
    if (const int r = PakZonder(s, m, t - k - 1)) Markeer(s, m, r);
  }
  if (t == 2 * k + 1) {
    Kader(s, m, s.HoogsteAd, s.HoogsteDik, clBtnFace, true);
    AppelsZonderTel(s);
    klok.Tag = -1;
  }
}

void AppelsSnel(Toestand& s, const Instellingen& inst) {
  const AppelMaat m(s, inst);
  AppelsBegin(s, m, false);
  for (int i = 0; i < m.k; ++i) PakMet(s, m, i);
  AppelsMetTel(s);
  for (int i = 0; i < m.k; ++i) PakZonder(s, m, i);
  AppelsZonderTel(s);
}

}  // namespace vorn
