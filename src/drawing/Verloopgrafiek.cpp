// SPDX-License-Identifier: GPL-3.0-or-later
#include "Verloopgrafiek.h"

#include <algorithm>
#include <cmath>

#include "Functies.h"
#include "Getallen.h"

namespace vorn {

namespace {

// The line is drawn in pieces of at most this many points, so that a chart drawn again after a
// run differs from the last time only in its last piece.
constexpr std::size_t StukPunten = 32;
// A piece of the line or of the band ends where it has risen or fallen this share of the axis:
// the rectangle around a piece, all that is known of where it drew, stays close to it.
constexpr double StukHoogte = 0.1;

QString Procent(int tienden, QChar scheiding) {
  return VasteNotatie(tienden * 10.0, 0, 4, scheiding) + QStringLiteral("% ");
}

// Grid lines with their labels every `stap` tenths, from every fifth of the axis on: as many as
// leave a label's height free.
int LabelStap(const VerloopMaat& m, int th) {
  const double tiende = (m.Onder - m.Boven) / 10.0;
  for (int stap : {2, 5})
    if (tiende * stap >= 1.3 * th) return stap;
  return 10;
}

struct Tekenaar {
  const Toestand& s;
  Canvas& c;
  const TRect& vak;
  const TDiagram& d;
  VerloopMaat m;
  int th = 0;
  QChar scheiding = QLatin1Char(',');

  void Tekst(int x, int y, const QString& t, TColor kleur) {
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Color = kleur;
    c.TextOut(x, y, t);
  }
  void Vlak(const TRect& r, TColor kleur) {
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = kleur;
    c.FillRect(r);
  }
  void Pen(TColor kleur, int breedte) {
    c.Pen.Color = kleur;
    c.Pen.Width = breedte;
    c.Pen.Style = PenStyle::Solid;
    c.Pen.Mode = PenMode::Copy;
  }
  int Dikte() const { return std::max(2, Rond(2 * s.InhoudSchaal())); }
  // The columns between two points of the band's edges, and of the line: the line's width, and
  // twice that, so that neither shows its corners and every join of the line, round and costly,
  // is worth it.
  int Stap() const { return Dikte(); }
  int LijnStap() const { return 2 * Dikte(); }

  void Band();
  void WaardeAs();
  void RunAs();
  void Lijn();
  void Teksten();
};

// Around the vorn from the first run to the last, a point every few columns on each edge, in
// pieces side by side: where a run's new line crosses the band, only the pieces it touches are
// filled again, and what was drawn before a series' end is known closely enough to be filled
// over only where it lay.
void Tekenaar::Band() {
  const double p = d.Verloop.Vorn;
  if (!(p > 0 && p < 1)) return;  // a certain outcome has no spread
  std::vector<QPoint> boven, onder;
  for (int x = m.Links;; x = std::min(x + Stap(), m.Rechts)) {
    const double half = BandHalf(p, m.RunOp(x));
    boven.emplace_back(x, m.Y(std::min(1.0, p + half)));
    onder.emplace_back(x, m.Y(std::max(0.0, p - half)));
    if (x == m.Rechts) break;
  }
  c.Pen.Style = PenStyle::Clear;
  c.Brush.Style = BrushStyle::Solid;
  c.Brush.Color = clWhite;
  const int grens = std::max(1, Rond(StukHoogte * (m.Onder - m.Boven)));
  for (std::size_t begin = 0; begin + 1 < boven.size();) {
    std::size_t einde = begin + 1;
    while (einde + 1 < boven.size() && std::abs(boven[einde].y() - boven[begin].y()) < grens &&
           std::abs(onder[einde].y() - onder[begin].y()) < grens)
      ++einde;
    std::vector<QPoint> rand(boven.begin() + std::ptrdiff_t(begin), boven.begin() + std::ptrdiff_t(einde) + 1);
    rand.insert(rand.end(), std::make_reverse_iterator(onder.begin() + std::ptrdiff_t(einde) + 1),
                std::make_reverse_iterator(onder.begin() + std::ptrdiff_t(begin)));
    c.Polygon(rand);
    begin = einde;
  }
}

void Tekenaar::WaardeAs() {
  const int stap = LabelStap(m, th);
  for (int k = 0; k <= 10; k += stap) {
    const int y = m.Y(k / 10.0);
    if (k > 0) Vlak(TRect{m.Links - Rond(s.Schaal * 1.5), y, m.Rechts + 1, y + 1}, clBlack);
    const QString label = Procent(k, scheiding);
    Tekst(m.Links - c.TextWidth(label), y - th / 2, label, clBlack);
  }
}

// A grid line at every power of ten, a tick at its multiples, and labels at the powers of ten and
// at the last run, where the one before it leaves room. The ticks are one line up and down along
// the axis, which the frame covers: one drawing, not some thirty.
void Tekenaar::RunAs() {
  const int tik = std::max(2, th / 3);
  std::vector<int> labels;
  std::vector<QPoint> tikken{QPoint(m.Links, m.Onder)};
  for (int macht = 1; macht <= m.LaatsteRun; macht *= 10) {
    const int x = m.X(macht);
    if (macht > 1) Vlak(TRect{x, m.Boven, x + 1, m.Onder}, clBlack);
    labels.push_back(macht);
    for (int veelvoud = 2; veelvoud <= 9 && macht * veelvoud <= m.LaatsteRun; ++veelvoud) {
      const int xv = m.X(macht * veelvoud);
      tikken.insert(tikken.end(), {QPoint(xv, m.Onder), QPoint(xv, m.Onder - tik), QPoint(xv, m.Onder)});
    }
    if (macht > m.LaatsteRun / 10) break;
  }
  Pen(clBlack, 1);
  c.Polyline(tikken);
  if (labels.back() != m.LaatsteRun) {
    const QString eind = QString::number(m.LaatsteRun);
    const QString vorige = QString::number(labels.back());
    const int vrij = c.TextWidth(QStringLiteral(" "));
    if (m.X(labels.back()) + c.TextWidth(vorige) / 2 + vrij > m.X(m.LaatsteRun) - c.TextWidth(eind) / 2)
      labels.pop_back();
    labels.push_back(m.LaatsteRun);
  }
  for (int run : labels) {
    const QString t = QString::number(run);
    const int x = std::clamp(m.X(run) - c.TextWidth(t) / 2, vak.Left, vak.Right - c.TextWidth(t));
    Tekst(x, m.Onder, t, clBlack);
  }
}

void Tekenaar::Lijn() {
  const std::vector<QPoint> punten = VerloopPunten(d.Verloop, m, LijnStap());
  if (punten.empty()) return;
  Pen(clBlue, Dikte());
  if (punten.size() == 1) {
    const int r = Dikte();
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clBlue;
    c.Ellipse(punten[0].x() - r, punten[0].y() - r, punten[0].x() + r, punten[0].y() + r);
    return;
  }
  // A piece ends after StukPunten points, or sooner where the line has risen or fallen a tenth of
  // the axis: the rectangle around it stays close to it where the first runs jump.
  const int grens = std::max(1, Rond(StukHoogte * (m.Onder - m.Boven)));
  for (std::size_t begin = 0; begin + 1 < punten.size();) {
    std::size_t einde = begin + 1;
    int laag = std::min(punten[begin].y(), punten[einde].y()), hoog = std::max(punten[begin].y(), punten[einde].y());
    while (einde + 1 < punten.size() && einde - begin < StukPunten) {
      const int y = punten[einde + 1].y();
      if (std::max(hoog, y) - std::min(laag, y) > grens) break;
      laag = std::min(laag, y);
      hoog = std::max(hoog, y);
      ++einde;
    }
    c.Polyline(std::vector<QPoint>(punten.begin() + std::ptrdiff_t(begin), punten.begin() + std::ptrdiff_t(einde) + 1));
    begin = einde;
  }
}

// The caption and the vorn above the chart, the band's meaning and the runs' name below it.
void Tekenaar::Teksten() {
  const int L = vak.Left, T = vak.Top, R = vak.Right, B = vak.Bottom;
  const QString titel = QStringLiteral("rel. freq. van ") + d.Verloop.Naam;
  Tekst(L, T, titel, clBlack);
  const QString vorn = QStringLiteral("vorn = ") + VasteNotatie(d.Verloop.Vorn, 4, 4, scheiding);
  const int lijnB = 2 * th, vornX = R - c.TextWidth(vorn);
  if (vornX - lijnB - th / 2 > L + c.TextWidth(titel + QStringLiteral("  "))) {
    Vlak(TRect{vornX - lijnB - th / 2, T + th / 2 - Dikte() / 2, vornX - th / 2, T + th / 2 - Dikte() / 2 + Dikte()},
         clRed);
    Tekst(vornX, T, vorn, clBlack);
  }
  const QString runs = d.Verloop.RunNaam;
  Tekst(R - c.TextWidth(runs), B - th, runs, clBlack);
  const QString band = QStringLiteral("vorn ± 2·√(p(1 − p)/n)");
  const int vakB = Rond(1.5 * th);
  if (L + vakB + th / 2 + c.TextWidth(band + QStringLiteral("  ")) <= R - c.TextWidth(runs)) {
    Pen(clBlack, 1);
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clWhite;
    c.Rectangle(L, B - th + th / 6, L + vakB, B - th / 6);
    Tekst(L + vakB + th / 2, B - th, band, clBlack);
  }
}

}  // namespace

double BandHalf(double p, double n) { return n > 0 ? 2 * std::sqrt(std::max(0.0, p * (1 - p)) / n) : 0.0; }

int VerloopMaat::X(double run) const {
  if (LaatsteRun <= 1) return Links;
  return Rond(Links + (Rechts - Links) * std::log(std::max(1.0, run)) / std::log(double(LaatsteRun)));
}

int VerloopMaat::Y(double fractie) const { return Rond(Onder - std::clamp(fractie, 0.0, 1.0) * (Onder - Boven)); }

double VerloopMaat::RunOp(int x) const {
  if (Rechts <= Links) return 1;
  const double deel = std::clamp(double(x - Links) / (Rechts - Links), 0.0, 1.0);
  return std::pow(double(LaatsteRun), deel);
}

int VerloopMaat::RunBij(int x) const { return std::clamp(Rond(RunOp(x)), 1, LaatsteRun); }

VerloopMaat MeetVerloop(const Toestand& s, Canvas& c, const TRect& vak, int laatsteRun) {
  c.Font.Size = Rond(s.InhoudSchaal() * 7);
  c.Font.Bold = false;
  c.Font.Italic = false;
  const int th = c.TextHeight(QStringLiteral("MALj"));
  VerloopMaat m;
  m.LaatsteRun = std::max(10, laatsteRun);
  m.Links = vak.Left + c.TextWidth(QStringLiteral("100% "));
  m.Rechts = vak.Right - std::max(th, c.TextWidth(QString::number(m.LaatsteRun)) / 2 + th / 2);
  m.Boven = vak.Top + 2 * th;
  m.Onder = vak.Bottom - Rond(2.25 * th);
  if (m.Rechts <= m.Links) m.Rechts = m.Links + 1;
  if (m.Onder <= m.Boven) m.Onder = m.Boven + 1;
  return m;
}

std::vector<QPoint> VerloopPunten(const TVerloop& v, const VerloopMaat& m, int stap) {
  const int runs = v.Runs();
  std::vector<QPoint> punten;
  if (runs < 1) return punten;
  const auto plaats = [&](int run) {
    const QPoint p(m.X(run), m.Y(v.Waarde(run)));
    // One point per column: a later run in the same column takes the place of the one before.
    if (!punten.empty() && punten.back().x() > p.x() - stap)
      punten.back() = p;
    else
      punten.push_back(p);
  };
  int vorige = 0;
  for (int x = m.Links; x <= m.Rechts; x += std::max(1, stap)) {
    const int run = m.RunBij(x);
    if (run > runs) break;
    if (run > vorige) plaats(run);
    vorige = std::max(vorige, run);
  }
  if (vorige < runs) plaats(runs);
  return punten;
}

bool HeeftVerloop(const TDiagram& d) { return d.Verloop.Categorie >= d.Laag && d.Verloop.Categorie <= d.Hoog; }

void TekenVerloop(const Toestand& s, Bitmap& doel, const TRect& vak, const TDiagram& d, int laatsteRun) {
  Canvas& c = doel.canvas();
  const Opnemen opname(c, QRect(vak.Left, vak.Top, vak.Breedte(), vak.Hoogte()));
  c.Brush.Color = clBtnFace;
  c.Brush.Style = BrushStyle::Solid;
  c.FillRect(vak);
  Tekenaar t{s, c, vak, d, MeetVerloop(s, c, vak, laatsteRun)};
  t.th = c.TextHeight(QStringLiteral("MALj"));
  t.scheiding = DecimaalTeken();
  t.Band();
  t.WaardeAs();
  t.RunAs();
  // The vorn across the whole run axis, over the band.
  const int y = t.m.Y(d.Verloop.Vorn), dik = t.Dikte();
  t.Vlak(TRect{t.m.Links, y - dik / 2, t.m.Rechts + 1, y - dik / 2 + dik}, clRed);
  t.Lijn();
  // The frame as the bar charts have it: open at the top.
  t.Pen(clBlack, std::max(1, Rond(s.Schaal * 1)));
  c.MoveTo(t.m.Links, t.m.Boven);
  c.LineTo(t.m.Links, t.m.Onder);
  c.LineTo(t.m.Rechts, t.m.Onder);
  c.LineTo(t.m.Rechts, t.m.Boven);
  t.Teksten();
}

}  // namespace vorn
