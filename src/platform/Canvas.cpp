// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vorn {

int TFont::PixelHoogte() const { return int(std::lround(Size * 96.0 / 72.0)); }

void TFont::ZetPixelHoogte(int pixels) { Size = int(std::lround(pixels * 72.0 / 96.0)); }

namespace {

QFont NaarQFont(const TFont& f) {
  QFont font(f.Name);
  font.setPixelSize(std::max(1, f.PixelHoogte()));
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QPainter::CompositionMode NaarMode(PenMode mode) {
  switch (mode) {
    case PenMode::Xor:
      return QPainter::RasterOp_SourceXorDestination;
    case PenMode::NotXor:
      return QPainter::RasterOp_NotSourceXorDestination;
    case PenMode::Not:
      return QPainter::RasterOp_NotDestination;
    case PenMode::Copy:
      break;
  }
  return QPainter::CompositionMode_SourceOver;
}

QRect Vak(int l, int t, int r, int b) {
  return QRect(QPoint(std::min(l, r), std::min(t, b)), QPoint(std::max(l, r) - 1, std::max(t, b) - 1));
}

QRect Omvat(const std::vector<QPoint>& punten) {
  QRect vak;
  for (const QPoint& q : punten) vak |= QRect(q, QSize(1, 1));
  return vak;
}

// Parametric angle, in sixteenths of a degree, of the point where the ray from the
// centre of the box through (x, y) meets the ellipse.
int ParameterHoek(const QRectF& vak, int x, int y) {
  const double dx = x - vak.center().x();
  const double dy = vak.center().y() - y;
  const double rx = std::max(vak.width() / 2, 1e-9), ry = std::max(vak.height() / 2, 1e-9);
  double graden = std::atan2(dy * rx, dx * ry) * 180.0 / M_PI;
  if (graden < 0) graden += 360.0;
  return int(std::lround(graden * 16));
}

}  // namespace

void Canvas::ZetPen(QPainter& p) const {
  if (Pen.Style == PenStyle::Clear) {
    p.setPen(Qt::NoPen);
    return;
  }
  QPen pen(NaarQColor(Pen.Color));
  pen.setWidth(std::max(1, Pen.Width));
  pen.setCapStyle(Pen.Width > 1 ? Qt::RoundCap : Qt::SquareCap);
  pen.setJoinStyle(Qt::RoundJoin);
  if (Pen.Style == PenStyle::Dash) pen.setStyle(Qt::DashLine);
  if (Pen.Style == PenStyle::Dot) pen.setStyle(Qt::DotLine);
  p.setPen(pen);
  p.setCompositionMode(NaarMode(Pen.Mode));
}

void Canvas::ZetBrush(QPainter& p) const {
  if (Brush.Style == BrushStyle::Clear)
    p.setBrush(Qt::NoBrush);
  else
    p.setBrush(NaarQColor(Brush.Color));
}

const QFont& Canvas::QtFont() const {
  const bool zelfde = qtFont_ && gemaaktVoor_.Name == Font.Name && gemaaktVoor_.Size == Font.Size &&
                      gemaaktVoor_.Bold == Font.Bold && gemaaktVoor_.Italic == Font.Italic;
  if (!zelfde) {
    gemaaktVoor_ = Font;
    qtFont_ = NaarQFont(Font);
    maat_.emplace(*qtFont_);
  }
  return *qtFont_;
}

const QFontMetrics& Canvas::Maat() const {
  QtFont();
  return *maat_;
}

void Canvas::LineTo(int x, int y) {
  Raakt(QRect(QPoint(std::min(penPos_.x(), x), std::min(penPos_.y(), y)),
              QPoint(std::max(penPos_.x(), x), std::max(penPos_.y(), y))),
        PenRand());
  if (!beeld_->isNull()) {
    QPainter p(beeld_);
    const QPoint van = penPos_;
    if (Pen.Width <= 1 && Pen.Style == PenStyle::Solid && Pen.Mode == PenMode::Copy && (van.x() == x || van.y() == y)) {
      // Qt rasterises thin lines pixel by pixel, slowly for the long grid lines of a chart; an
      // upright or level one is a fill of the same pixels, both ends included.
      p.fillRect(
          QRect(QPoint(std::min(van.x(), x), std::min(van.y(), y)), QPoint(std::max(van.x(), x), std::max(van.y(), y))),
          NaarQColor(Pen.Color));
    } else {
      ZetPen(p);
      p.drawLine(van, QPoint(x, y));
    }
  }
  penPos_ = QPoint(x, y);
}

void Canvas::Polyline(const std::vector<QPoint>& punten) {
  Raakt(Omvat(punten), PenRand());
  if (punten.empty() || beeld_->isNull()) return;
  QPainter p(beeld_);
  ZetPen(p);
  p.drawPolyline(punten.data(), int(punten.size()));
}

void Canvas::Rectangle(int l, int t, int r, int b) {
  Raakt(Vak(l, t, r, b), PenRand());
  if (beeld_->isNull()) return;
  const QRect vak = Vak(l, t, r, b);
  QPainter p(beeld_);
  if (Brush.Style == BrushStyle::Solid) p.fillRect(vak, NaarQColor(Brush.Color));
  if (Pen.Style == PenStyle::Clear || vak.width() < 1 || vak.height() < 1) return;
  ZetPen(p);
  p.setBrush(Qt::NoBrush);
  p.drawRect(vak.adjusted(0, 0, -1, -1));
}

void Canvas::FillRect(const TRect& r) {
  Raakt(Vak(r.Left, r.Top, r.Right, r.Bottom));
  if (beeld_->isNull() || Brush.Style == BrushStyle::Clear) return;
  QPainter p(beeld_);
  p.fillRect(Vak(r.Left, r.Top, r.Right, r.Bottom), NaarQColor(Brush.Color));
}

void Canvas::Ellipse(int l, int t, int r, int b) {
  Raakt(Vak(l, t, r, b), PenRand());
  if (beeld_->isNull()) return;
  QPainter p(beeld_);
  p.setRenderHint(QPainter::Antialiasing, Pen.Mode == PenMode::Copy);
  ZetPen(p);
  ZetBrush(p);
  const QRect vak = Vak(l, t, r, b);
  p.drawEllipse(QRectF(vak).adjusted(0.5, 0.5, -0.5, -0.5));
}

void Canvas::Polygon(const std::vector<QPoint>& punten) {
  Raakt(Omvat(punten), PenRand());
  if (punten.empty() || beeld_->isNull()) return;
  QPainter p(beeld_);
  ZetPen(p);
  ZetBrush(p);
  p.drawPolygon(punten.data(), int(punten.size()), Qt::OddEvenFill);
}

void Canvas::Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
  Raakt(Vak(l, t, r, b), PenRand());
  if (beeld_->isNull()) return;
  const QRectF vak = QRectF(Vak(l, t, r, b)).adjusted(0.5, 0.5, -0.5, -0.5);
  const int begin = ParameterHoek(vak, x1, y1);
  int lengte = ParameterHoek(vak, x2, y2) - begin;
  if (lengte <= 0) lengte += 360 * 16;
  QPainter p(beeld_);
  p.setRenderHint(QPainter::Antialiasing, Pen.Mode == PenMode::Copy);
  ZetPen(p);
  p.drawArc(vak, begin, lengte);
}

void Canvas::TextOut(int x, int y, const QString& tekst) {
  if (beeld_->isNull() || tekst.isEmpty()) return;
  const QFont& font = QtFont();
  const QFontMetrics& maat = Maat();
  // Slanted and overhanging letters may reach beyond their advance.
  Raakt(QRect(x, y, maat.horizontalAdvance(tekst), maat.height()), maat.height());
  QPainter p(beeld_);
  if (Brush.Style == BrushStyle::Solid)
    p.fillRect(QRect(x, y, maat.horizontalAdvance(tekst), maat.height()), NaarQColor(Brush.Color));
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setFont(font);
  p.setPen(NaarQColor(Font.Color));
  p.drawText(QPoint(x, y + maat.ascent()), tekst);
}

int Canvas::TextWidth(const QString& tekst) const { return Maat().horizontalAdvance(tekst); }

int Canvas::TextHeight(const QString&) const { return Maat().height(); }

void Canvas::FloodFill(int x, int y, TColor kleur) {
  std::vector<Spanne> gevuld;
  Vul(x, y, kleur, 0, gevuld);
  Raakt(SpannenVak(gevuld));
}

void Canvas::FloodFillMetRand(int x, int y, TColor kleur) { VulMetRand(x, y, kleur); }

QRect Canvas::VulMetRand(int x, int y, TColor kleur) {
  std::vector<Spanne> gevuld;
  // Smooth scaling leaves a few pixels a step or two off the colour; they belong to the area.
  Vul(x, y, kleur, 3, gevuld);
  if (gevuld.empty()) return QRect(x, y, 1, 1);
  KleurRand(gevuld, NaarQColor(kleur).rgb(), NaarQColor(Brush.Color).rgb());
  // The rim lies within two pixels of the fill; both looked one pixel further.
  const QRect vak = SpannenVak(gevuld);
  Raakt(vak, 2);
  return vak.adjusted(-3, -3, 3, 3);
}

QRect Canvas::SpannenVak(const std::vector<Spanne>& gevuld) {
  QRect vak;
  for (const Spanne& s : gevuld) vak |= QRect(QPoint(s.links, s.y), QPoint(s.rechts, s.y));
  return vak;
}

void Canvas::Vul(int x, int y, TColor kleur, int speling, std::vector<Spanne>& gevuld) {
  QImage& im = *beeld_;
  if (!QRect(0, 0, im.width(), im.height()).contains(x, y) || Brush.Style == BrushStyle::Clear) return;
  const QRgb oud = NaarQColor(kleur).rgb() | 0xFF000000u;
  const QRgb nieuw = NaarQColor(Brush.Color).rgb() | 0xFF000000u;
  // A pixel already in the new colour never matches again, so every pixel changes at most once.
  auto hoort = [oud, nieuw, speling](QRgb p) {
    if (p == oud) return true;
    return speling > 0 && p != nieuw && std::abs(qRed(p) - qRed(oud)) <= speling &&
           std::abs(qGreen(p) - qGreen(oud)) <= speling && std::abs(qBlue(p) - qBlue(oud)) <= speling;
  };
  if (oud == nieuw || !hoort(im.pixel(x, y))) return;
  const int w = im.width(), h = im.height();
  auto regel = [&im](int yy) { return reinterpret_cast<QRgb*>(im.scanLine(yy)); };
  std::vector<QPoint> stapel{QPoint(x, y)};
  while (!stapel.empty()) {
    const QPoint q = stapel.back();
    stapel.pop_back();
    QRgb* rij = regel(q.y());
    if (!hoort(rij[q.x()])) continue;
    int links = q.x(), rechts = q.x();
    while (links > 0 && hoort(rij[links - 1])) --links;
    while (rechts < w - 1 && hoort(rij[rechts + 1])) ++rechts;
    for (int i = links; i <= rechts; ++i) rij[i] = nieuw;
    gevuld.push_back(Spanne{q.y(), links, rechts});
    for (int ny : {q.y() - 1, q.y() + 1}) {
      if (ny < 0 || ny >= h) continue;
      const QRgb* buur = regel(ny);
      for (int i = links; i <= rechts; ++i)
        if (hoort(buur[i]) && (i == links || !hoort(buur[i - 1]))) stapel.emplace_back(i, ny);
    }
  }
}

namespace {

// How much of the colour `oud` a rim pixel holds, taking it as a blend of `oud` and an
// outline that differs from it by a full channel; anything as dark as ink holds none.
double Aandeel(QRgb kleur, QRgb oud) {
  const int d = std::max(
      {std::abs(qRed(kleur) - qRed(oud)), std::abs(qGreen(kleur) - qGreen(oud)), std::abs(qBlue(kleur) - qBlue(oud))});
  constexpr double inkt = 40;
  return std::clamp((255.0 - d - inkt) / (255.0 - inkt), 0.0, 1.0);
}

QRgb Verschuif(QRgb kleur, double aandeel, QRgb oud, QRgb nieuw) {
  auto kanaal = [aandeel](int k, int o, int n) { return std::clamp(int(std::lround(k + aandeel * (n - o))), 0, 255); };
  return qRgb(kanaal(qRed(kleur), qRed(oud), qRed(nieuw)), kanaal(qGreen(kleur), qGreen(oud), qGreen(nieuw)),
              kanaal(qBlue(kleur), qBlue(oud), qBlue(nieuw)));
}

}  // namespace

// The rim is at most two pixels deep: the pixels touching the fill, and beyond them only
// pixels that hold no more of the old colour than the rim pixel they touch, so a lighter
// detail behind the outline keeps its own colour.
void Canvas::KleurRand(const std::vector<Spanne>& gevuld, QRgb oud, QRgb nieuw) {
  QImage& im = *beeld_;
  // A box around the fill with a margin of three pixels, so every neighbour looked at lies in it.
  const QRect vak = SpannenVak(gevuld).adjusted(-3, -3, 3, 3);
  const int bw = vak.width();
  // Per pixel of the box: 1 filled, 2 first ring, 3 second ring, 4 looked at.
  std::vector<unsigned char> soort(std::size_t(bw) * std::size_t(vak.height()), 0);
  auto index = [&](int x, int y) { return std::size_t(y - vak.top()) * std::size_t(bw) + std::size_t(x - vak.left()); };
  for (const Spanne& s : gevuld)
    std::fill_n(soort.begin() + std::ptrdiff_t(index(s.links, s.y)), s.rechts - s.links + 1, 1);
  struct Rand {
    QPoint plek;
    double aandeel;
  };
  std::vector<Rand> eerste, tweede;
  auto bekijk = [&](int x, int y, std::vector<Rand>& ring, double hoogstens) {
    if (!im.valid(x, y)) return;
    unsigned char& s = soort[index(x, y)];
    if (s != 0) return;
    const double a = Aandeel(im.pixel(x, y), oud);
    if (a <= 0.0 || a > hoogstens) return;
    s = 4;
    ring.push_back(Rand{QPoint(x, y), a});
  };
  for (const Spanne& s : gevuld)
    for (int y = s.y - 1; y <= s.y + 1; ++y)
      for (int x = s.links - 1; x <= s.rechts + 1; ++x) bekijk(x, y, eerste, 1.0);
  for (const Rand& r : eerste)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) bekijk(r.plek.x() + dx, r.plek.y() + dy, tweede, r.aandeel);
  for (const std::vector<Rand>* ring : {&eerste, &tweede})
    for (const Rand& r : *ring) im.setPixel(r.plek, Verschuif(im.pixel(r.plek), r.aandeel, oud, nieuw));
}

namespace {

struct Schaalkopie {
  qint64 bron;
  QRect vak;
  QSize maat;
  QImage beeld;
};

}  // namespace

// The part cut out first, so the smoothing never draws in the neighbouring cells of a sheet.
// Sprite cells are drawn at the same few sizes run after run, so the last scaled copies are
// kept; a changed source has a new cache key.
const QImage& Canvas::Geschaald(const QImage& bron, const QRect& vak, const QSize& maat) {
  static std::vector<Schaalkopie> kopieen;
  for (const Schaalkopie& k : kopieen)
    if (k.bron == bron.cacheKey() && k.vak == vak && k.maat == maat) return k.beeld;
  QImage deel = bron.copy(vak);
  if (deel.size() != maat) deel = deel.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  deel.setDevicePixelRatio(1.0);
  constexpr std::size_t bewaard = 32;
  if (kopieen.size() == bewaard) kopieen.erase(kopieen.begin());
  kopieen.push_back(Schaalkopie{bron.cacheKey(), vak, maat, std::move(deel)});
  return kopieen.back().beeld;
}

void Canvas::StretchDraw(const TRect& doel, const QImage& bron) {
  const double d = bron.devicePixelRatio();
  CopyRect(doel, bron, TRect{0, 0, int(std::lround(bron.width() / d)), int(std::lround(bron.height() / d))});
}

QRect Canvas::BronDeel(const TRect& doel, const QImage& bron, const TRect& bronVak) const {
  if (beeld_->isNull() || bron.isNull() || doel.Breedte() <= 0 || doel.Hoogte() <= 0) return {};
  const double d = bron.devicePixelRatio();
  auto pixels = [d](int v) { return int(std::lround(v * d)); };
  return QRect(pixels(bronVak.Left), pixels(bronVak.Top), pixels(bronVak.Breedte()), pixels(bronVak.Hoogte())) &
         bron.rect();
}

void Canvas::CopyRect(const TRect& doel, const QImage& bron, const TRect& bronVak) {
  Raakt(QRect(doel.Left, doel.Top, doel.Breedte(), doel.Hoogte()), 1);
  const QRect vak = BronDeel(doel, bron, bronVak);
  if (vak.isEmpty()) return;
  QPainter p(beeld_);
  p.drawImage(QPoint(doel.Left, doel.Top), Geschaald(bron, vak, QSize(doel.Breedte(), doel.Hoogte())));
}

namespace {

struct GekleurdeKopie {
  qint64 bron;
  QRect vak;
  QSize maat;
  QPoint zaad;
  TColor kleur;
  QImage beeld;
};

}  // namespace

void Canvas::KleurKopie(const TRect& doel, const QImage& bron, const TRect& bronVak, QPoint zaad, TColor kleur) {
  static std::vector<GekleurdeKopie> kopieen;
  const QRect vak = BronDeel(doel, bron, bronVak);
  const QSize maat(doel.Breedte(), doel.Hoogte());
  const QRect plek(QPoint(doel.Left, doel.Top), maat);
  Brush.Color = kleur;
  Brush.Style = BrushStyle::Solid;
  for (const GekleurdeKopie& k : kopieen)
    if (k.bron == bron.cacheKey() && k.vak == vak && k.maat == maat && k.zaad == zaad && k.kleur == kleur) {
      Raakt(plek, 1);
      QPainter(beeld_).drawImage(plek.topLeft(), k.beeld);
      return;
    }
  CopyRect(doel, bron, bronVak);
  const QRect gelezen = VulMetRand(plek.left() + zaad.x(), plek.top() + zaad.y(), clWhite);
  // Only a copy that kept all its fill read inside itself, drawn over nothing it lets through,
  // is the same wherever it stands.
  const bool opZichzelf = !vak.isEmpty() && beeld_->rect().contains(plek) && plek.contains(gelezen) &&
                          !Geschaald(bron, vak, maat).hasAlphaChannel();
  if (!opZichzelf) return;
  constexpr std::size_t bewaard = 64;
  if (kopieen.size() == bewaard) kopieen.erase(kopieen.begin());
  kopieen.push_back(GekleurdeKopie{bron.cacheKey(), vak, maat, zaad, kleur, beeld_->copy(plek)});
}

TColor Canvas::Pixel(int x, int y) const {
  if (!beeld_->valid(x, y)) return 0xFFFFFFFF;
  return VanQColor(QColor(beeld_->pixel(x, y)));
}

void Canvas::ZetPixel(int x, int y, TColor kleur) {
  Raakt(QRect(x, y, 1, 1));
  if (beeld_->valid(x, y)) beeld_->setPixel(x, y, NaarQColor(kleur).rgb());
}

Bitmap::Bitmap(int breedte, int hoogte) : Bitmap() { ZetGrootte(breedte, hoogte); }

void Bitmap::ZetGrootte(int breedte, int hoogte) {
  beeld_ = QImage(std::max(0, breedte), std::max(0, hoogte), QImage::Format_RGB32);
  beeld_.fill(Qt::white);
  canvas_.AllesGewijzigd();
}

// A picture with see-through parts (the help glyph) keeps them, so its button face shows through.
void Bitmap::Laad(const QImage& beeld) {
  beeld_ = beeld.convertToFormat(beeld.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  canvas_.AllesGewijzigd();
}

}  // namespace vorn
