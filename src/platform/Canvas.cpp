// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Bewaard.h"
#include "Voorraad.h"

namespace vorn {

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

// The rectangle with both points as corners, both included.
QRect Tussen(const QPoint& a, const QPoint& b) {
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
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

QRegion EffenIn(const std::vector<Opdracht>& opdrachten, TColor kleur, const QRegion& binnen);

// The most drawings of a recording whose plain fills are looked for: a chart of a few categories.
constexpr std::size_t GrootsteEffenLijst = 80;

}  // namespace

bool OpnamenAan() { return qEnvironmentVariableIntValue("VORN_ZONDER_OPNAME") == 0; }

void Canvas::ZetPen(QPainter& p, const TPen& pen) {
  if (pen.Style == PenStyle::Clear) {
    p.setPen(Qt::NoPen);
    return;
  }
  QPen qpen(NaarQColor(pen.Color));
  qpen.setWidth(std::max(1, pen.Width));
  qpen.setCapStyle(pen.Width > 1 ? Qt::RoundCap : Qt::SquareCap);
  qpen.setJoinStyle(Qt::RoundJoin);
  if (pen.Style == PenStyle::Dash) qpen.setStyle(Qt::DashLine);
  if (pen.Style == PenStyle::Dot) qpen.setStyle(Qt::DotLine);
  p.setPen(qpen);
  p.setCompositionMode(NaarMode(pen.Mode));
}

void Canvas::ZetBrush(QPainter& p, const TBrush& brush) {
  if (brush.Style == BrushStyle::Clear)
    p.setBrush(Qt::NoBrush);
  else
    p.setBrush(NaarQColor(brush.Color));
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

Opdracht Canvas::Nieuw(Opdracht::Soort soort) const {
  Opdracht o;
  o.soort = soort;
  o.pen = Pen;
  o.brush = Brush;
  return o;
}

void Canvas::Raakt(const QRegion& gebied) {
  if (!effen_.isEmpty() && effen_.intersects(gebied)) {
    effen_ -= gebied;
    // Too ragged to be worth its upkeep: forgotten, as if nothing were known to be plain.
    if (effen_.rectCount() > GrootsteGebied) effen_ = QRegion();
  }
  // Very many small drawings between two paints are repainted as one area.
  gewijzigd_ += gebied;
  if (gewijzigd_.rectCount() > GrootsteGebied) gewijzigd_ = gewijzigd_.boundingRect();
  for (Opname& o : opnamen_)
    if (gebied.intersects(o.omvang)) {
      o.vreemd += gebied & o.omvang;
      if (o.vreemd.rectCount() > GrootsteGebied) o.vreemd = o.vreemd.boundingRect();
    }
}

void Canvas::AllesGewijzigd() {
  BreekOpname();
  opnamen_.clear();
  gewijzigd_ = beeld_->rect();
  effen_ = QRegion();
}

void Canvas::WeerEffen(const std::vector<Opdracht>& opdrachten, const QRegion& getekend) {
  // A chart's background, say, is plain again where nothing lies on it. After a recording every
  // pixel within its drawings holds what drawing all of it gives, drawn again now or not: the
  // rectangle around what was drawn serves as well as its many pieces, and costs far less. Each
  // drawing cuts the plain part once more, so only a first recording is looked at, of a few dozen
  // drawings such as a chart: what is drawn again run after run, or a whole quick run's picture,
  // stays as drawn on, as a fill would leave it.
  if (opdrachten.size() > GrootsteEffenLijst) return;
  effen_ += EffenIn(opdrachten, effenKleur_, QRegion(getekend.boundingRect()));
  if (effen_.rectCount() > GrootsteGebied) effen_ = QRegion();
}

void Canvas::DoeVulling(const Opdracht& o) {
  const QRegion nieuw = o.brush.Color == effenKleur_ ? QRegion(o.vak) - effen_ : QRegion(o.raakt);
  if (nieuw.isEmpty()) return;
  Raakt(nieuw);
  Voer(o, nieuw == QRegion(o.raakt) ? nullptr : &nieuw);
  if (o.brush.Color == effenKleur_) {
    effen_ += o.vak;
  } else if (qint64(o.vak.width()) * o.vak.height() >=
             qint64(effen_.boundingRect().width()) * effen_.boundingRect().height()) {
    // A fill at least as large as what is known plain in the other colour takes its place.
    effen_ = o.vak;
    effenKleur_ = o.brush.Color;
  }
}

void Canvas::Doe(Opdracht o) {
  if (lopend_) {
    o.Vingerafdruk();
    lopend_->omvang |= o.raakt;
    if (o.Mengt()) lopend_->vergelijkbaar = false;
    lopend_->opdrachten.push_back(std::move(o));
    return;
  }
  if (o.Vulling() && opnemen_) return DoeVulling(o);
  Raakt(o.raakt);
  Voer(o, nullptr);
}

bool Canvas::VoerInStukken(QPainter& p, const Opdracht& o, const QRegion& deel) {
  if (deel.rectCount() <= 1) return false;
  if (o.Vulling()) {
    const QColor kleur = NaarQColor(o.brush.Color);
    for (const QRect& stuk : deel) p.fillRect(stuk & o.vak, kleur);
    return true;
  }
  if (o.soort == Opdracht::Soort::Beeld && o.beeld.devicePixelRatio() == 1.0) {
    const QRect plek(o.vak.topLeft(), o.beeld.size());
    for (const QRect& stuk : deel)
      if (const QRect r = stuk & plek; !r.isEmpty()) p.drawImage(r.topLeft(), o.beeld, r.translated(-plek.topLeft()));
    return true;
  }
  return false;
}

void Canvas::Voer(const Opdracht& o, const QRegion* clip) {
  if (beeld_->isNull()) return;
  QPainter p(beeld_);
  if (clip) {
    // Within one rectangle Qt copies and fills line by line; a region it blends span by span.
    const QRegion deel = *clip & o.raakt;
    if (VoerInStukken(p, o, deel)) return;
    if (deel.rectCount() == 1)
      p.setClipRect(deel.boundingRect());
    else
      p.setClipRegion(deel);
  }
  switch (o.soort) {
    case Opdracht::Soort::Vlak:
      if (o.brush.Style == BrushStyle::Solid) p.fillRect(o.vak, NaarQColor(o.brush.Color));
      break;
    case Opdracht::Soort::Lijn:
      if (o.VulLijn()) {
        // Qt rasterises thin lines pixel by pixel, slowly for the long grid lines of a chart; an
        // upright or level one is a fill of the same pixels, both ends included.
        p.fillRect(Tussen(o.punten[0], o.punten[1]), NaarQColor(o.pen.Color));
      } else {
        ZetPen(p, o.pen);
        p.drawLine(o.punten[0], o.punten[1]);
      }
      break;
    case Opdracht::Soort::Lijnen:
      ZetPen(p, o.pen);
      p.drawPolyline(o.punten.data(), int(o.punten.size()));
      break;
    case Opdracht::Soort::Veelhoek:
      ZetPen(p, o.pen);
      ZetBrush(p, o.brush);
      p.drawPolygon(o.punten.data(), int(o.punten.size()), Qt::OddEvenFill);
      break;
    case Opdracht::Soort::Rechthoek:
      if (o.brush.Style == BrushStyle::Solid) p.fillRect(o.vak, NaarQColor(o.brush.Color));
      if (o.pen.Style == PenStyle::Clear || o.vak.width() < 1 || o.vak.height() < 1) break;
      ZetPen(p, o.pen);
      p.setBrush(Qt::NoBrush);
      p.drawRect(o.vak.adjusted(0, 0, -1, -1));
      break;
    case Opdracht::Soort::Ellips:
      p.setRenderHint(QPainter::Antialiasing, o.pen.Mode == PenMode::Copy);
      ZetPen(p, o.pen);
      ZetBrush(p, o.brush);
      p.drawEllipse(QRectF(o.vak).adjusted(0.5, 0.5, -0.5, -0.5));
      break;
    case Opdracht::Soort::Boog:
      p.setRenderHint(QPainter::Antialiasing, o.pen.Mode == PenMode::Copy);
      ZetPen(p, o.pen);
      p.drawArc(QRectF(o.vak).adjusted(0.5, 0.5, -0.5, -0.5), o.begin, o.lengte);
      break;
    case Opdracht::Soort::Beeld:
      p.drawImage(o.vak.topLeft(), o.beeld);
      break;
    case Opdracht::Soort::Tekst:
      // A text the text edge cut short reaches its edge: only such a text needs a clip.
      if (!clip) {
        const QRect vlak = beeld_->rect().adjusted(tekstRand_, tekstRand_, -tekstRand_, -tekstRand_);
        if (o.raakt.left() <= vlak.left() || o.raakt.top() <= vlak.top() || o.raakt.right() >= vlak.right() ||
            o.raakt.bottom() >= vlak.bottom())
          p.setClipRect(o.raakt);
      }
      if (o.brush.Style == BrushStyle::Solid) p.fillRect(o.vak, NaarQColor(o.brush.Color));
      p.setRenderHint(QPainter::TextAntialiasing, true);
      p.setFont(o.qtFont);
      // Every text in the program's readable shade of its colour.
      p.setPen(NaarQColor(TekstKleur(o.font.Color)));
      TekenTekst(p, QPointF(o.vak.left(), o.vak.top() + o.stijging), o.tekst);
      break;
  }
}

void Canvas::BeginOpname(const QRect& sleutel) {
  if (!opnemen_) return;
  if (opnameDiepte_++ > 0) {
    if (lopend_) binnenLopend_.push_back(sleutel);
    return;
  }
  lopend_.emplace();
  lopend_->sleutel = sleutel;
}

void Canvas::EindOpname() {
  if (!opnemen_) return;
  if (opnameDiepte_ > 0 && --opnameDiepte_ > 0) return;
  BreekOpname();
}

namespace {

// The places of a recording's drawings: a column of dice beside a line of text across the
// picture is not the whole rectangle around them.
QRegion Geraakt(const Opname& o) {
  QRegion gebied;
  for (const Opdracht& d : o.opdrachten) {
    gebied += d.raakt;
    if (gebied.rectCount() > GrootsteGebied) return o.omvang;
  }
  return gebied;
}

// Where, within `binnen`, the last of the drawings to touch a pixel is a plain fill in `kleur`:
// there the list leaves that colour.
QRegion EffenIn(const std::vector<Opdracht>& opdrachten, TColor kleur, const QRegion& binnen) {
  QRegion effen;
  const QRect grens = binnen.boundingRect();
  for (const Opdracht& o : opdrachten) {
    if (!o.raakt.intersects(grens)) continue;
    if (o.Vulling() && o.brush.Color == kleur)
      effen += binnen & o.vak;
    else if (effen.intersects(o.raakt))
      effen -= o.raakt;
    if (effen.rectCount() > GrootsteGebied) return {};
  }
  return effen;
}

// A fill drawn again where the canvas already has its colour, as where a new chart's background
// lies over the old one's, changes nothing there, and nor does what it covers: both are left
// out of what is drawn.
void ZonderAlGevuld(std::vector<ZichtbaarDeel>& delen, const Opname& oud) {
  // Per colour: first where its fills are drawn, then where the canvas already has it.
  std::vector<std::pair<TColor, QRegion>> effen;
  auto van = [&effen](TColor kleur) {
    auto k = std::find_if(effen.begin(), effen.end(), [kleur](const auto& e) { return e.first == kleur; });
    return k != effen.end() ? k : effen.insert(effen.end(), {kleur, QRegion()});
  };
  // What a fill sets: its own rectangle, which for a rectangle without a pen lies within the
  // pixels it may touch.
  auto gevuld = [](const ZichtbaarDeel& z) { return z.deel & z.opdracht->vak; };
  for (const ZichtbaarDeel& z : delen)
    if (z.opdracht->Vulling()) van(z.opdracht->brush.Color)->second += gevuld(z);
  if (effen.empty()) return;
  // Fills are drawn where the canvas may hold something else since.
  for (auto& [kleur, gebied] : effen) gebied = EffenIn(oud.opdrachten, kleur, gebied) - oud.vreemd;
  QRegion over;  // where a later fill is left out
  for (auto z = delen.rbegin(); z != delen.rend(); ++z) {
    if (z->opdracht->Vulling()) over += gevuld(*z) & van(z->opdracht->brush.Color)->second;
    if (!over.isEmpty()) z->deel -= over;
  }
  std::erase_if(delen, [](const ZichtbaarDeel& z) { return z.deel.isEmpty(); });
}

}  // namespace

void Canvas::BreekOpname() {
  if (!lopend_) return;
  Opname nieuw = std::move(*lopend_);
  lopend_.reset();
  std::optional<Opname> oud = VorigeKeer(nieuw.sleutel);
  // A chart drawn within a quick run is drawn as part of the whole picture from now on: its
  // own recording, from the slow runs, would only go stale.
  std::erase_if(opnamen_, [&](const Opname& o) {
    return std::find(binnenLopend_.begin(), binnenLopend_.end(), o.sleutel) != binnenLopend_.end();
  });
  binnenLopend_.clear();
  if (oud && oud->vergelijkbaar && nieuw.vergelijkbaar) {
    QRegion gebied = VerschilGebied(oud->opdrachten, nieuw.opdrachten) + (oud->vreemd & nieuw.omvang);
    // A very complicated region is drawn as its outline: more pixels, fewer pieces of clip.
    if (gebied.rectCount() > GrootsteGebied) gebied = gebied.boundingRect();
    if (!gebied.isEmpty()) {
      // Where no drawing of the new list falls, as where a fill of the last time is gone, the
      // pixels stay as they are: only what is drawn again is reported.
      QRegion getekend;
      std::vector<ZichtbaarDeel> delen = ZichtbareDelen(nieuw.opdrachten, gebied);
      ZonderAlGevuld(delen, *oud);
      for (const ZichtbaarDeel& z : delen) {
        Voer(*z.opdracht, &z.deel);
        getekend += z.deel;
      }
      Raakt(getekend.rectCount() > GrootsteGebied ? gebied : getekend);
    }
  } else {
    const QRegion geraakt = Geraakt(nieuw);
    Raakt(geraakt);
    for (const Opdracht& o : nieuw.opdrachten) Voer(o, nullptr);
    WeerEffen(nieuw.opdrachten, geraakt);
  }
  BewaarLaatste(opnamen_, std::move(nieuw), 4);
}

std::optional<Opname> Canvas::VorigeKeer(const QRect& sleutel) {
  const auto eigen =
      std::find_if(opnamen_.begin(), opnamen_.end(), [&](const Opname& o) { return o.sleutel == sleutel; });
  std::vector<std::vector<Opname>::iterator> delen;
  for (auto o = opnamen_.begin(); o != opnamen_.end(); ++o)
    if (sleutel.contains(o->sleutel)) delen.push_back(o);
  std::optional<Opname> samen;
  if (delen.size() == 1 && eigen != opnamen_.end()) {
    samen = std::move(*eigen);
  } else if (!delen.empty()) {
    // What was drawn over any of them since, the later ones among it, is in its vreemd and is
    // drawn again: elsewhere each pixel holds what the one drawing there left.
    samen.emplace().sleutel = sleutel;
    for (const auto o : delen) {
      samen->opdrachten.insert(samen->opdrachten.end(), o->opdrachten.begin(), o->opdrachten.end());
      samen->omvang |= o->omvang;
      samen->vreemd += o->vreemd;
      samen->vergelijkbaar = samen->vergelijkbaar && o->vergelijkbaar;
    }
  }
  if (eigen != opnamen_.end()) opnamen_.erase(eigen);
  return samen;
}

void Canvas::LineTo(int x, int y) {
  Opdracht o = Nieuw(Opdracht::Soort::Lijn);
  o.punten = {penPos_, QPoint(x, y)};
  o.raakt = MetPenRand(Tussen(penPos_, QPoint(x, y)));
  Doe(std::move(o));
  penPos_ = QPoint(x, y);
}

void Canvas::Polyline(const std::vector<QPoint>& punten) {
  if (punten.empty()) return;
  Opdracht o = Nieuw(Opdracht::Soort::Lijnen);
  o.punten = punten;
  o.raakt = MetPenRand(Omvat(punten));
  Doe(std::move(o));
}

void Canvas::Rectangle(int l, int t, int r, int b) {
  Opdracht o = Nieuw(Opdracht::Soort::Rechthoek);
  o.vak = Vak(l, t, r, b);
  o.raakt = MetPenRand(o.vak);
  Doe(std::move(o));
}

void Canvas::FillRect(const TRect& r) {
  Opdracht o = Nieuw(Opdracht::Soort::Vlak);
  o.vak = Vak(r.Left, r.Top, r.Right, r.Bottom);
  o.raakt = o.vak;
  Doe(std::move(o));
}

void Canvas::Ellipse(int l, int t, int r, int b) {
  Opdracht o = Nieuw(Opdracht::Soort::Ellips);
  o.vak = Vak(l, t, r, b);
  o.raakt = MetPenRand(o.vak);
  Doe(std::move(o));
}

void Canvas::Polygon(const std::vector<QPoint>& punten) {
  if (punten.empty()) return;
  Opdracht o = Nieuw(Opdracht::Soort::Veelhoek);
  o.punten = punten;
  o.raakt = MetPenRand(Omvat(punten));
  Doe(std::move(o));
}

void Canvas::Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
  Opdracht o = Nieuw(Opdracht::Soort::Boog);
  o.vak = Vak(l, t, r, b);
  const QRectF vak = QRectF(o.vak).adjusted(0.5, 0.5, -0.5, -0.5);
  o.begin = ParameterHoek(vak, x1, y1);
  o.lengte = ParameterHoek(vak, x2, y2) - o.begin;
  if (o.lengte <= 0) o.lengte += 360 * 16;
  o.raakt = MetPenRand(o.vak);
  Doe(std::move(o));
}

void Canvas::TextOut(int x, int y, const QString& tekst) {
  if (beeld_->isNull() || tekst.isEmpty()) return;
  const QFontMetrics& maat = Maat();
  Opdracht o = Nieuw(Opdracht::Soort::Tekst);
  o.font = Font;
  o.qtFont = QtFont();
  o.stijging = maat.ascent();
  o.tekst = tekst;
  o.vak = QRect(x, y, maat.horizontalAdvance(tekst), maat.height());
  // Slanted and overhanging letters may reach beyond their advance, and smoothing a pixel further.
  o.raakt = (o.vak | maat.boundingRect(tekst).translated(x, y + o.stijging)).adjusted(-2, -2, 2, 2);
  if (tekstRand_ > 0) o.raakt &= beeld_->rect().adjusted(tekstRand_, tekstRand_, -tekstRand_, -tekstRand_);
  if (tekstMelder_) tekstMelder_(o.vak, tekst);
  Doe(std::move(o));
}

int Canvas::TextWidth(const QString& tekst) const { return Maat().horizontalAdvance(tekst); }

int Canvas::TextHeight(const QString&) const { return Maat().height(); }

namespace {

struct Schaalkopie {
  qint64 bron;
  QRect vak;
  QSize maat;
  QImage beeld;
};

// The last scaled copies: sprite cells are drawn at the same few sizes run after run. A changed
// source has a new cache key.
struct Schaalkopieen : Voorraad::Plaats {
  std::vector<Schaalkopie> lijst;
  static qsizetype BeeldBytes(const Schaalkopie& k) { return k.beeld.sizeInBytes(); }
  qsizetype Bytes() const override { return qsizetype(SamenBytes(lijst, BeeldBytes)); }
  void Vergeet() override { lijst.clear(); }
};

}  // namespace

qsizetype Canvas::GeschaaldeBytes() { return Voorraad::Huidige().Van<Schaalkopieen>().Bytes(); }

// The part cut out first, so the smoothing never draws in the neighbouring cells of a sheet.
QImage Canvas::Geschaald(const QImage& bron, const QRect& vak, const QSize& maat) {
  Voorraad& voorraad = Voorraad::Huidige();
  std::vector<Schaalkopie>& kopieen = voorraad.Van<Schaalkopieen>().lijst;
  for (const Schaalkopie& k : kopieen)
    if (k.bron == bron.cacheKey() && k.vak == vak && k.maat == maat) return k.beeld;
  QImage deel = bron.copy(vak);
  if (deel.size() != maat) deel = deel.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  deel.setDevicePixelRatio(1.0);
  const VoorraadBudget& budget = voorraad.Budget();
  return BewaarLaatste(kopieen, Schaalkopie{bron.cacheKey(), vak, maat, std::move(deel)}, budget.GeschaaldHoogstens,
                       budget.GeschaaldBytes, Schaalkopieen::BeeldBytes)
      .beeld;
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
  const QRect vak = BronDeel(doel, bron, bronVak);
  const QRect plek(doel.Left, doel.Top, doel.Breedte(), doel.Hoogte());
  if (vak.isEmpty()) {
    Raakt(plek, 1);
    return;
  }
  TekenBeeld(plek, Geschaald(bron, vak, plek.size()));
}

void Canvas::TekenBeeld(const QRect& plek, const QImage& beeld) {
  Opdracht o = Nieuw(Opdracht::Soort::Beeld);
  o.vak = plek;
  o.beeld = beeld;
  o.raakt = plek.adjusted(-1, -1, 1, 1);
  Doe(std::move(o));
}

TColor Canvas::Pixel(int x, int y) const {
  if (!beeld_->valid(x, y)) return 0xFFFFFFFF;
  return VanQColor(QColor(beeld_->pixel(x, y)));
}

void Canvas::ZetPixel(int x, int y, TColor kleur) {
  BreekOpname();
  Raakt(QRect(x, y, 1, 1));
  if (beeld_->valid(x, y)) beeld_->setPixel(x, y, NaarQColor(kleur).rgb());
}

Bitmap::Bitmap(int breedte, int hoogte) : Bitmap() { ZetGrootte(breedte, hoogte); }

void Bitmap::ZetGrootte(int breedte, int hoogte) {
  ZetKladGrootte(breedte, hoogte);
  beeld_.fill(Qt::white);
}

void Bitmap::ZetKladGrootte(int breedte, int hoogte) {
  beeld_ = QImage(std::max(0, breedte), std::max(0, hoogte), QImage::Format_RGB32);
  canvas_.AllesGewijzigd();
}

// A picture with see-through parts (the help glyph) keeps them, so its button face shows through.
void Bitmap::Laad(const QImage& beeld) {
  beeld_ = beeld.convertToFormat(beeld.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  canvas_.AllesGewijzigd();
}

}  // namespace vorn
