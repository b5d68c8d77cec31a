// SPDX-License-Identifier: GPL-3.0-or-later
#include "Staafdiagram.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "Afronden.h"
#include "Functies.h"
#include "Getallen.h"
#include "Middenmarken.h"

namespace vorn {

using teken::Trunc;

namespace {

// The description has room for 51 categories; a wider range never reads past it.
int AantalCategorieen(const TDiagram& d) { return std::clamp(d.Hoog - d.Laag + 1, 0, MaxCategorieen); }

// The values carry about 11 significant digits; a grid line that meets Maximum within
// that precision is the last one, not one too many.
bool RasterLijnPast(const TDiagram& d, int k) { return d.Stap * k <= d.Maximum * (1 + 1e-11); }

// An extent along an axis, from `van` to `tot` in the axis' own direction.
struct Stuk {
  int van = 0, tot = 0;
};

// Which of the labels 1..n along the value axis are written: every m-th from the axis start
// (m, 2m, 3m, ...), with m the smallest step at which no label comes within `vrij` pixels of the
// next one written. So the labels that stand are evenly spaced; every grid line stays.
std::vector<bool> VrijeLabels(int n, const std::function<Stuk(int)>& stuk, int vrij) {
  std::vector<bool> tonen(std::size_t(std::max(0, n) + 1), false);
  if (n < 1) return tonen;
  auto past = [&](int m) {
    for (int k = m; k + m <= n; k += m)
      if (stuk(k).tot + vrij > stuk(k + m).van) return false;
    return true;
  };
  int m = 1;
  while (m < n && !past(m)) ++m;
  for (int k = m; k <= n; k += m) tonen[std::size_t(k)] = true;
  return tonen;
}

// All that one call of TekenDiagram works with.
struct Tekening {
  const Toestand& s;
  Canvas& c;
  const TRect& vak;
  const TDiagram& d;
  TColor normaal, markKleur;
  int markering, modus;
  int aantal = 0;     // categories drawn
  int tussen = 0;     // gap between bars in pixels
  int labelStap = 1;  // only categories that are a multiple of it get a label
  double totaal = 0;  // what the values are shares of
  bool tellingen = true;
  int pen = 1;  // outline width
  QChar scheiding = QLatin1Char(',');

  bool Gemarkeerd(int i) const { return modus == 0 ? i == markering : modus < 0 ? i <= markering : i >= markering; }
  double Waarde(int i) const { return d.Waarden[std::size_t(i - d.Laag)]; }
  const QString& Naam(int i) const { return d.Namen[std::size_t(i - d.Laag)]; }
  double Aandeel(int i) const { return totaal == 0 ? 0.0 : Waarde(i) / totaal; }
  bool Over(int i) const { return Aandeel(i) > d.Maximum; }
  // The bar's length on an axis of `as` pixels, cut off at Maximum.
  double Lengte(int i, int as) const {
    if (totaal == 0 || d.Maximum <= 0) return 0.0;
    return std::max(0.0, std::min(d.Maximum, Aandeel(i))) * as / d.Maximum;
  }
  // Counts are written only while every value so far has been whole.
  bool TelMee(int i) {
    if (tellingen && Waarde(i) != std::floor(Waarde(i))) tellingen = false;
    return tellingen;
  }
  QString AsLabel(int k) const {
    if (d.Procent) return VasteNotatie(d.Stap * k * 100, 0, 4, scheiding) + QStringLiteral("% ");
    return VasteNotatie(d.Stap * k, 4, 4, scheiding) + QLatin1Char(' ');
  }

  void Tekst(int x, int y, const QString& t, TColor kleur) {
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Color = kleur;
    c.TextOut(x, y, t);
  }
  // The width of a bar across `ruimte` pixels for all bars and their gaps. The callers give the
  // gap in pixels already scaled, which the chart scales once more; where that would leave bars
  // narrower than their gaps (many categories on a large screen, down to no bars at all), the gap
  // shrinks to the bar width.
  int BalkMaat(int ruimte) {
    int maat = Trunc(double(ruimte - (aantal + 1) * tussen) / aantal);
    if (maat < tussen) {
      tussen = std::max(0, Trunc(double(ruimte) / (2 * aantal + 1)));
      maat = Trunc(double(ruimte - (aantal + 1) * tussen) / aantal);
    }
    // The outline takes at most a quarter of a thin bar, so its colour still shows.
    pen = std::max(1, std::min(pen, maat / 4));
    return maat;
  }
  // A bar with its outline inside its own rectangle, so the gaps between bars stay as wide
  // as the chart gives them.
  void Balk(int l, int t, int r, int b, TColor kleur) {
    if (r <= l || b <= t) return;
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clBlack;
    c.FillRect(TRect{l, t, r, b});
    if (r - l <= 2 * pen || b - t <= 2 * pen) return;
    c.Brush.Color = kleur;
    c.FillRect(TRect{l + pen, t + pen, r - pen, b - pen});
  }
  void Lijn(int x1, int y1, int x2, int y2, int breedte) {
    c.Pen.Color = clBlack;
    c.Pen.Width = breedte;
    c.Pen.Style = PenStyle::Solid;
    c.Pen.Mode = PenMode::Copy;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
  }

  // The theoretical chance of category i as a length on an axis of `as` pixels; a chance beyond
  // Maximum stops at the axis end, where an arrow says that it goes on.
  double TheorieLengte(int i, int as) const {
    if (d.Maximum <= 0) return 0.0;
    return std::clamp(d.Theorie[std::size_t(i - d.Laag)], 0.0, d.Maximum) * as / d.Maximum;
  }
  bool TheorieOver(int i) const { return d.Theorie[std::size_t(i - d.Laag)] > d.Maximum; }
  int MarkDikte() const { return std::max(2, Rond(2 * s.InhoudSchaal())); }
  // The marks of E(X) and the mean on the category axis, a little smaller than the labels.
  static int MiddenMaat(int th) { return std::max(4, th); }
  // Red with a black edge, so the mark also shows on a bar in the mark colour.
  void TheorieMark(int l, int t, int r, int b) {
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clBlack;
    c.FillRect(TRect{l - 1, t - 1, r + 1, b + 1});
    c.Brush.Color = clRed;
    c.FillRect(TRect{l, t, r, b});
  }
  // A small red triangle with its point at (x, y), pointing up or to the right.
  void Pijl(int x, int y, int grootte, bool omhoog) {
    c.Pen.Color = clRed;
    c.Pen.Width = 1;
    c.Pen.Style = PenStyle::Solid;
    c.Pen.Mode = PenMode::Copy;
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clRed;
    if (omhoog)
      c.Polygon({QPoint(x, y), QPoint(x - grootte, y + grootte), QPoint(x + grootte, y + grootte)});
    else
      c.Polygon({QPoint(x, y), QPoint(x - grootte, y - grootte), QPoint(x - grootte, y + grootte)});
  }

  // The counts under the bars of a vertical chart, each centred under its bar.
  struct Telling {
    int midden;
    QString tekst;
    TColor kleur;
  };
  void SchrijfTellingen(const std::vector<Telling>& tellingenRij, int y, int onderGrens, int links);

  void Staand();
  void Liggend();
};

// Counts that would touch their neighbours are written smaller, down to four fifths of the chart's
// font; where even that is too wide, on two rows, each count on the first row where it stands
// clear of the one before it. `links` is where the first row's caption ends, `onderGrens` what
// the second row must stay above. Counts that do not fit two rows are left out.
void Tekening::SchrijfTellingen(const std::vector<Telling>& rij, int y, int onderGrens, int links) {
  if (rij.empty()) return;
  const int basis = c.Font.Size, bodem = std::max(1, Rond(0.8 * basis));
  auto plaats = [&](int rijen, std::vector<int>& opRij) {
    const int vrij = std::max(2, c.TextWidth(QStringLiteral(" ")) / 2);
    std::vector<int> einde{links, std::numeric_limits<int>::min() / 2};
    opRij.assign(rij.size(), -1);
    for (std::size_t i = 0; i < rij.size(); ++i) {
      const int w = c.TextWidth(rij[i].tekst), l = rij[i].midden - w / 2;
      for (int r = 0; r < rijen && opRij[i] < 0; ++r)
        if (l >= einde[std::size_t(r)] + vrij) {
          opRij[i] = r;
          einde[std::size_t(r)] = l + w;
        }
      if (opRij[i] < 0) return false;
    }
    return true;
  };
  std::vector<int> opRij;
  bool past = false;
  for (int grootte = basis; grootte >= bodem && !past; --grootte) {
    c.Font.Size = grootte;
    past = plaats(1, opRij);
  }
  if (!past) past = c.TextHeight(QStringLiteral("0")) * 2 + y <= onderGrens && plaats(2, opRij);
  if (past) {
    const int rijHoogte = c.TextHeight(QStringLiteral("0"));
    for (std::size_t i = 0; i < rij.size(); ++i)
      Tekst(rij[i].midden - c.TextWidth(rij[i].tekst) / 2, y + opRij[i] * rijHoogte, rij[i].tekst, rij[i].kleur);
  }
  c.Font.Size = basis;
}

void Tekening::Staand() {
  const int L = vak.Left, T = vak.Top, R = vak.Right, B = vak.Bottom;
  const int th = c.TextHeight(QStringLiteral("MALj"));
  const int w0 = c.TextWidth(QStringLiteral("0.0000 "));
  const int rm = w0 / 4, tm = 2 * th, bb = Rond(1.75 * th);
  const int W = BalkMaat(R - L - w0 - rm);
  const int pitch = W + tussen;
  const int eersteLabel = c.TextWidth(QLatin1Char(' ') + d.Namen[0] + QLatin1Char(' '));
  while (pitch > 0 && eersteLabel >= pitch * labelStap) ++labelStap;
  if (labelStap > 1) tellingen = false;

  const int y0 = B - bb - tm, as = y0 - T - tm;
  const int dakB = c.TextWidth(QStringLiteral("^"));
  std::vector<Telling> tellingRij;
  for (int i = d.Laag; i < d.Laag + aantal; ++i) {
    const int x1 = L + w0 + tussen + (i - d.Laag) * pitch;
    const double lengte = Lengte(i, as);
    const TColor kleur = Gemarkeerd(i) ? markKleur : normaal;
    Balk(x1, Rond(y0 - lengte), x1 + W, y0, kleur);
    if (Over(i)) {
      const int x = x1 + (W - dakB) / 2;
      Tekst(x, Rond(y0 - lengte - 0.5 * s.RegelHoogte), QStringLiteral("^"), kleur);
      Tekst(x, Rond(y0 - lengte - s.RegelHoogte), QStringLiteral("^"), kleur);
    }
    const TColor tekstKleur = i == markering ? markKleur : clBlack;
    if (i % labelStap == 0) Tekst(x1 + (W - c.TextWidth(Naam(i))) / 2, y0, Naam(i), tekstKleur);
    if (TelMee(i)) tellingRij.push_back({x1 + W / 2, KortsteVorm(Waarde(i), scheiding), tekstKleur});
  }
  const QString absFreq = QStringLiteral("abs.freq:");
  SchrijfTellingen(tellingRij, y0 + th, B - th, tellingen ? L + c.TextWidth(absFreq) : L);

  if (d.Stap > 0 && d.Maximum > 0) {
    const double stapPx = d.Stap * as / d.Maximum;
    int laatste = 0;
    while (RasterLijnPast(d, laatste + 1)) ++laatste;
    auto boven = [&](int k) { return Rond(y0 - 0.5 * th - k * stapPx); };
    const std::vector<bool> tonen = VrijeLabels(
        laatste,
        [&](int k) {
          return Stuk{-boven(k) - th, -boven(k)};
        },
        th / 5);
    for (int k = 1; k <= laatste; ++k) {
      if (tonen[std::size_t(k)]) Tekst(L + w0 - c.TextWidth(AsLabel(k)), boven(k), AsLabel(k), clBlack);
      const int y = Rond(y0 - k * stapPx);
      Lijn(L + w0 - Rond(s.Schaal * 1.5), y, R - rm + Rond(s.Schaal * 2), y, 1);
    }
  }

  Lijn(L + w0, T + tm, L + w0, y0, pen);
  c.LineTo(R - rm, y0);
  c.LineTo(R - rm, T + tm);

  if (d.TheorieTonen) {
    const int dik = MarkDikte(), uit = std::min(tussen / 2, W / 4);
    for (int i = d.Laag; i < d.Laag + aantal; ++i) {
      const int x1 = L + w0 + tussen + (i - d.Laag) * pitch;
      const int y = Rond(y0 - TheorieLengte(i, as));
      TheorieMark(x1 - uit, y - dik / 2, x1 + W + uit, y - dik / 2 + dik);
      if (TheorieOver(i))
        Pijl(x1 + W / 2, y - dik / 2 - std::max(2, th / 2), std::max(2, std::min(th / 3, W / 2)), true);
    }
    TekenMiddenMarken(c, d, CategorieAs{L + w0 + tussen + W / 2, pitch, y0, false, MiddenMaat(th)});
  }

  if (tellingen) {
    Tekst(L, B - th, QStringLiteral("Totaal: ") + QString::number(qint64(totaal)), clBlack);
    Tekst(L, y0 + th, absFreq, clBlack);
  }
  // A chart without a category caption gets no lone colon.
  if (!TrimSpaties(d.AsNaam).isEmpty() &&
      c.TextWidth(d.AsNaam + QStringLiteral("  ")) <= c.TextWidth(QStringLiteral("abs.freq.:")))
    Tekst(L, y0, TrimSpaties(d.AsNaam + QLatin1Char(':')), clBlack);
  Tekst(L, T, d.WaardeNaam, clBlack);
  Tekst(R - c.TextWidth(d.AsNaam), B - th, d.AsNaam, clBlack);
}

void Tekening::Liggend() {
  const int L = vak.Left, T = vak.Top, R = vak.Right, B = vak.Bottom;
  if (labelStap > 1) tellingen = false;
  int lw = 0;
  for (int i = d.Laag; i < d.Laag + aantal; ++i)
    lw = std::max(lw, c.TextWidth((Naam(i) + QStringLiteral("00000  ")).left(22)));
  const int th = c.TextHeight(QStringLiteral("IAj"));
  const int rm = lw / 5, tm = Rond(1.25 * th), bm = 2 * th;
  const int H = BalkMaat(B - T - tm - bm);
  const int pitch = H + tussen;
  const int x0 = L + lw, as = R - x0 - rm;

  for (int i = d.Laag; i < d.Laag + aantal; ++i) {
    const int y1 = T + tm + tussen + (i - d.Laag) * pitch;
    const double lengte = Lengte(i, as);
    const TColor kleur = Gemarkeerd(i) ? markKleur : normaal;
    Balk(x0, y1, Rond(x0 + lengte), y1 + H, kleur);
    if (Over(i)) Tekst(Rond(x0 + lengte), y1 + s.RegelHoogte / 2, QStringLiteral("=>"), kleur);
    const TColor tekstKleur = i == markering ? markKleur : clBlack;
    const int y = y1 + (H - th) / 2;
    if (i % labelStap == 0) Tekst(x0 - c.TextWidth(Naam(i) + QLatin1Char(' ')), y, Naam(i), tekstKleur);
    if (TelMee(i)) Tekst(L, y, KortsteVorm(Waarde(i), scheiding), tekstKleur);
  }

  if (d.Stap > 0 && d.Maximum > 0) {
    const double stapPx = d.Stap * as / d.Maximum;
    int laatste = 0;
    while (RasterLijnPast(d, laatste + 1)) ++laatste;
    auto links = [&](int k) { return Rond(x0 + k * stapPx - 0.5 * c.TextWidth(AsLabel(k))); };
    const std::vector<bool> tonen = VrijeLabels(
        laatste,
        [&](int k) {
          return Stuk{links(k), links(k) + c.TextWidth(AsLabel(k))};
        },
        c.TextWidth(QStringLiteral(" ")) / 2);
    // The grid lines stop short of the labels under them.
    const int labelBoven = Rond(B - 1.75 * th);
    const int lijnEinde = std::min(Rond(B - 2 * th + s.Schaal * 2), labelBoven - 1);
    for (int k = 1; k <= laatste; ++k) {
      if (tonen[std::size_t(k)]) Tekst(links(k), labelBoven, AsLabel(k), clBlack);
      const int x = Rond(x0 + k * stapPx);
      Lijn(x, T + tm - Rond(s.Schaal * 2), x, lijnEinde, 1);
    }
  }

  Lijn(R - rm, T + tm, x0, T + tm, pen);
  c.LineTo(x0, B - 2 * th);
  c.LineTo(R - rm, B - 2 * th);

  if (d.TheorieTonen) {
    const int dik = MarkDikte(), uit = std::min(tussen / 2, H / 4);
    for (int i = d.Laag; i < d.Laag + aantal; ++i) {
      const int y1 = T + tm + tussen + (i - d.Laag) * pitch;
      const int x = Rond(x0 + TheorieLengte(i, as));
      TheorieMark(x - dik / 2, y1 - uit, x - dik / 2 + dik, y1 + H + uit);
      if (TheorieOver(i))
        Pijl(x + dik / 2 + std::max(2, rm / 2), y1 + H / 2, std::max(2, std::min(rm / 3, H / 2)), false);
    }
    TekenMiddenMarken(c, d, CategorieAs{T + tm + tussen + H / 2, pitch, x0, true, MiddenMaat(th)});
  }

  if (tellingen) {
    Tekst(L, T, (QStringLiteral("frq.   ") + d.AsNaam).left(39), clBlack);
    Tekst(L, B - th, QString::number(qint64(totaal)) + QStringLiteral(" (totaal)"), clBlack);
  }
  Tekst(R - rm - c.TextWidth(d.WaardeNaam), B - th, d.WaardeNaam, clBlack);
}

// The geometry the companions share with the vertical chart.
struct KrommeMaat {
  int L = 0, w0 = 0, th = 0, P = 0, y0 = 0, as = 0, laag = 0;
  double maximum = 1;

  KrommeMaat(const Canvas& c, const TRect& vak, const TDiagram& d) : L(vak.Left), laag(d.Laag), maximum(d.Maximum) {
    th = c.TextHeight(QStringLiteral("MALj"));
    w0 = c.TextWidth(QStringLiteral("0.0000 "));
    P = Trunc(double(vak.Right - vak.Left - w0 - w0 / 4) / std::max(1, AantalCategorieen(d)));
    y0 = vak.Bottom - Rond(1.75 * th) - 2 * th;
    as = y0 - vak.Top - 2 * th;
  }
  int X(double x) const { return Rond((x + 0.5 - laag) * P + L + w0); }
  // A density far off the chart (a zero spread) stays a finite pixel.
  int Y(double f) const {
    const double y = y0 - f * as / maximum;
    return std::isfinite(y) ? Rond(std::clamp(y, -1e6, 1e6)) : y0;
  }
};

void ZetRodePen(const Toestand& s, Canvas& c) {
  c.Pen.Color = clRed;
  c.Pen.Width = Rond(s.Schaal * 1);
  c.Pen.Style = PenStyle::Solid;
  c.Pen.Mode = PenMode::Copy;
}

}  // namespace

void TekenDiagram(const Toestand& s, Bitmap& doel, const TRect& vak, const TDiagram& d, TColor normaal, int markering,
                  TColor markKleur, int modus) {
  Canvas& c = doel.canvas();
  // A chart is drawn again after every run or so with one bar changed: only that is drawn anew.
  const Opnemen opname(c, QRect(vak.Left, vak.Top, vak.Breedte(), vak.Hoogte()));
  c.Brush.Color = clBtnFace;
  c.Brush.Style = BrushStyle::Solid;
  c.FillRect(vak);

  Tekening t{s, c, vak, d, normaal, markKleur, markering, modus};
  t.aantal = AantalCategorieen(d);
  t.totaal = 100;
  if (d.Absoluut) {
    t.totaal = 0;
    for (int i = d.Laag; i < d.Laag + t.aantal; ++i) t.totaal += Rond(t.Waarde(i));
  }
  // The chart's text follows the window's contents: on a wide screen Schaal alone would make
  // it too large for the bars and labels beside it.
  c.Font.Size = Rond(s.InhoudSchaal() * 7);
  t.tussen = Rond(s.Schaal * d.Tussenruimte);
  t.pen = std::max(1, Rond(s.Schaal * 1));
  t.scheiding = DecimaalTeken();
  if (t.aantal < 1) return;
  while (t.aantal > 21 * t.labelStap) ++t.labelStap;
  if (d.Liggend)
    t.Liggend();
  else
    t.Staand();
}

void TekenDiagramMetKromme(const Toestand& s, Bitmap& doel, const TRect& vak, const TDiagram& d, TColor normaal,
                           int markering, TColor markKleur, int modus, double gemiddelde, double sd) {
  TekenDiagram(s, doel, vak, d, normaal, markering, markKleur, modus);
  Canvas& c = doel.canvas();
  const KrommeMaat m(c, vak, d);
  ZetRodePen(s, c);
  // From a category before the first to the outer edge of the last bar, in tenths; counted in
  // whole steps, so that adding up 0.1 cannot move the end by a step.
  std::vector<QPoint> punten;
  const int tienden = 10 * (d.Hoog - d.Laag + 1) + 5;
  for (int k = 0; k <= tienden; ++k) {
    const double x = d.Laag - 1 + k / 10.0;
    punten.emplace_back(m.X(x), m.Y(NormPdf(x, gemiddelde, sd)));
  }
  c.Polyline(punten);
}

void ArceerOnderKromme(const Toestand& s, Bitmap& doel, const TRect& vak, const TDiagram& d, TColor, double van,
                       double tot, double gemiddelde, double sd) {
  Canvas& c = doel.canvas();
  const KrommeMaat m(c, vak, d);
  ZetRodePen(s, c);
  // A vertical line every tenth from van up to tot, tot included when it lies on a tenth; at least one.
  const int tienden = std::max(0, int(std::floor((tot - van) * 10 + 1e-6)));
  for (int k = 0; k <= tienden; ++k) {
    const double x = van + k / 10.0;
    c.MoveTo(m.X(x), m.Y(NormPdf(x, gemiddelde, sd)));
    c.LineTo(m.X(x), m.y0);
  }
}

void SchrijfGrenzen(const Toestand& s, Bitmap& doel, const TRect& vak, const TDiagram& d, TColor kleur, double van,
                    double tot, double, double) {
  Canvas& c = doel.canvas();
  const KrommeMaat m(c, vak, d);
  c.Font.Color = kleur;
  c.Pen.Width = Rond(s.Schaal * 1);
  // On the chart's own background, so a bound stays legible over the labels it stands on.
  c.Brush.Color = clBtnFace;
  c.Brush.Style = BrushStyle::Solid;
  const QChar scheiding = DecimaalTeken();
  for (const double grens : {van, tot}) {
    const QString tekst = KortsteVorm(grens, scheiding);
    c.TextOut(Rond(m.L + m.w0 + (m.P - c.TextWidth(tekst)) / 2 + (grens - m.laag) * m.P), m.y0, tekst);
  }
}

int MaxWaarde(const Toestand&, const TDiagram& d) {
  int grootste = 0;
  for (int k = 0; k < AantalCategorieen(d); ++k)
    if (d.Waarden[std::size_t(k)] > grootste) grootste = Rond(d.Waarden[std::size_t(k)]);
  return grootste;
}

GrafiekVakken TweeGrafieken(const Toestand& s, int breedte) {
  const int M = s.Marge, R = s.RegelHoogte, H = s.TekstBitmap.Height();
  return {TRect{M, M, breedte - M, (H - 2 * M - 5 * R) / 2 + M},
          TRect{M, (H - 2 * M - 4 * R) / 2 + 2 * M + 4 * R, breedte - M, H - M}};
}

}  // namespace vorn
