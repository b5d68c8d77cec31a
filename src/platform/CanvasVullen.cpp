// SPDX-License-Identifier: GPL-3.0-or-later
// The flood fills of a canvas, and the coloured copies of pictures made with them.
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>

#include "Bewaard.h"
#include "Canvas.h"
#include "Voorraad.h"

namespace vorn {

void Canvas::FloodFill(int x, int y, TColor kleur) {
  BreekOpname();
  std::vector<Spanne> gevuld;
  Vul(x, y, kleur, 0, gevuld);
  Raakt(SpannenVak(gevuld));
}

void Canvas::FloodFillMetRand(int x, int y, TColor kleur) {
  BreekOpname();
  std::vector<Spanne> gevuld;
  // Smooth scaling leaves a few pixels a step or two off the colour; they belong to the area.
  Vul(x, y, kleur, 3, gevuld);
  if (gevuld.empty()) return;
  KleurRand(RandVan(gevuld, NaarQColor(kleur).rgb()), NaarQColor(kleur).rgb(), NaarQColor(Brush.Color).rgb());
  // The rim lies within two pixels of the fill.
  Raakt(SpannenVak(gevuld), 2);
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
// detail behind the outline keeps its own colour. It depends on the fill's place alone, not on
// its colour: the filled pixels are never looked at again.
std::vector<Canvas::RandPixel> Canvas::RandVan(const std::vector<Spanne>& gevuld, QRgb oud) const {
  const QImage& im = *beeld_;
  // A box around the fill with a margin of three pixels, so every neighbour looked at lies in it.
  const QRect vak = SpannenVak(gevuld).adjusted(-3, -3, 3, 3);
  const int bw = vak.width();
  // Per pixel of the box: 1 filled, 4 in the rim.
  std::vector<unsigned char> soort(std::size_t(bw) * std::size_t(vak.height()), 0);
  auto index = [&](int x, int y) { return std::size_t(y - vak.top()) * std::size_t(bw) + std::size_t(x - vak.left()); };
  for (const Spanne& s : gevuld)
    std::fill_n(soort.begin() + std::ptrdiff_t(index(s.links, s.y)), s.rechts - s.links + 1, 1);
  std::vector<RandPixel> rand;
  const int iw = im.width(), ih = im.height();
  auto bekijk = [&](int x, int y, double hoogstens) {
    if (x < 0 || y < 0 || x >= iw || y >= ih) return;
    unsigned char& s = soort[index(x, y)];
    if (s != 0) return;
    const double a = Aandeel(reinterpret_cast<const QRgb*>(im.constScanLine(y))[x], oud);
    if (a <= 0.0 || a > hoogstens) return;
    s = 4;
    rand.push_back(RandPixel{QPoint(x, y), a});
  };
  // Along a span the rows around it are mostly filled too: only the pixels not yet marked are
  // looked at, found a row's stretch at a time.
  for (const Spanne& s : gevuld)
    for (int y = s.y - 1; y <= s.y + 1; ++y) {
      const unsigned char* begin = soort.data() + index(s.links - 1, y);
      const unsigned char* eind = begin + (s.rechts - s.links + 3);
      for (const unsigned char* q = begin; (q = std::find(q, eind, 0)) != eind; ++q)
        bekijk(s.links - 1 + int(q - begin), y, 1.0);
    }
  const std::size_t eerste = rand.size();
  for (std::size_t i = 0; i < eerste; ++i)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) bekijk(rand[i].plek.x() + dx, rand[i].plek.y() + dy, rand[i].aandeel);
  return rand;
}

void Canvas::KleurRand(const std::vector<RandPixel>& rand, QRgb oud, QRgb nieuw) {
  for (const RandPixel& r : rand) beeld_->setPixel(r.plek, Verschuif(beeld_->pixel(r.plek), r.aandeel, oud, nieuw));
}

// Where a picture part's white area lies at one size, found once: colouring it again in any
// colour is filling its spans and shifting its rim.
struct Canvas::Kleurplan {
  Deel deel;
  QImage cel;  // the part as copied, before colouring
  std::vector<Spanne> gevuld;
  std::vector<RandPixel> rand;
};

struct Canvas::GekleurdeKopie {
  Deel deel;
  TColor kleur;
  QImage beeld;
};

// A coloured copy to make when there is time, with what making it needs.
struct Canvas::LaterKopie {
  Deel deel;
  QImage bron;
  TRect bronVak;
  TColor kleur;
};

struct Canvas::KleurVoorraad : Voorraad::Plaats {
  // Where the white areas of the last parts lie: their copies as scaled, and their spans.
  std::vector<std::shared_ptr<const Kleurplan>> plannen;
  // The coloured copies, the oldest first.
  std::vector<GekleurdeKopie> kopieen;
  std::deque<LaterKopie> later;
  // How often PlanVoor has looked for a part's white area, and GekleurdBeeld has coloured a copy.
  int gezocht = 0, gekleurd = 0;

  static qsizetype PlanBytes(const Kleurplan& k) {
    return k.cel.sizeInBytes() + qsizetype(k.gevuld.size() * sizeof(Spanne) + k.rand.size() * sizeof(RandPixel));
  }
  qsizetype Bytes() const override {
    return qsizetype(SamenBytes(plannen, [](const auto& k) { return k->cel.sizeInBytes(); }) +
                     SamenBytes(kopieen, [](const GekleurdeKopie& k) { return k.beeld.sizeInBytes(); }));
  }
  void Vergeet() override {
    later.clear();
    kopieen.clear();
    plannen.clear();
  }
};

namespace {

// Only a colour that no white pixel is close to leaves the white area the same in every colour.
bool VerVanWit(QRgb k) { return std::max({255 - qRed(k), 255 - qGreen(k), 255 - qBlue(k)}) > 3; }

}  // namespace

Canvas::KleurVoorraad& Canvas::Kleuren() { return Voorraad::Huidige().Van<KleurVoorraad>(); }

int Canvas::KleurplannenGezocht() { return Kleuren().gezocht; }

qsizetype Canvas::BewaardeBytes() { return GeschaaldeBytes() + Kleuren().Bytes(); }

int Canvas::KopieenGekleurd() { return Kleuren().gekleurd; }

std::shared_ptr<const Canvas::Kleurplan> Canvas::PlanVoor(const Deel& deel, const QImage& bron, const TRect& bronVak) {
  for (const auto& k : Kleuren().plannen)
    if (k->deel == deel) return k;
  ++Kleuren().gezocht;
  const QSize maat = deel.maat;
  const QPoint zaad = deel.zaad;
  auto plan = std::make_shared<Kleurplan>(Kleurplan{deel, QImage(maat, QImage::Format_RGB32), {}, {}});
  Canvas werk(&plan->cel);
  werk.CopyRect(TRect{0, 0, maat.width(), maat.height()}, bron, bronVak);
  QImage gevuld = plan->cel.copy();
  Canvas vuller(&gevuld);
  vuller.Brush.Color = clBlack;
  vuller.Vul(zaad.x(), zaad.y(), clWhite, 3, plan->gevuld);
  // A fill that reached the part's edge, or looked beyond it, would run on into what lies around it.
  if (!plan->gevuld.empty() && !gevuld.rect().contains(SpannenVak(plan->gevuld).adjusted(-3, -3, 3, 3))) return nullptr;
  plan->rand = vuller.RandVan(plan->gevuld, NaarQColor(clWhite).rgb());
  const Voorraad& voorraad = Voorraad::Huidige();
  return BewaarLaatste(Kleuren().plannen, std::shared_ptr<const Kleurplan>(std::move(plan)),
                       voorraad.Budget().KleurplannenHoogstens, voorraad.Budget().KleurplannenBytes,
                       [](const std::shared_ptr<const Kleurplan>& k) { return KleurVoorraad::PlanBytes(*k); });
}

// A copy whose fill kept inside it, with a margin for what the fill looks at around it, over
// nothing it lets through, is the same wherever it stands.
std::shared_ptr<const Canvas::Kleurplan> Canvas::PlanVoorDeel(const Deel& deel, const QImage& bron,
                                                              const TRect& bronVak) {
  if (deel.vak.isEmpty() || Geschaald(bron, deel.vak, deel.maat).hasAlphaChannel()) return nullptr;
  return PlanVoor(deel, bron, bronVak);
}

void Canvas::BereidKleurKopieVoor(const QSize& maat, const QImage& bron, const TRect& bronVak, QPoint zaad,
                                  const std::vector<TColor>& kleuren, bool nu) {
  const TRect doel{0, 0, maat.width(), maat.height()};
  const Deel deel{bron.cacheKey(), BronDeel(doel, bron, bronVak), maat, zaad};
  if (!beeld_->rect().contains(QRect(QPoint(0, 0), maat)) || !PlanVoorDeel(deel, bron, bronVak)) return;
  for (TColor kleur : kleuren)
    if (nu)
      GekleurdBeeld(deel, bron, bronVak, kleur);
    else
      Kleuren().later.push_back(LaterKopie{deel, bron, bronVak, kleur});
}

bool Canvas::MaakLaterKopie() {
  std::deque<LaterKopie>& later = Kleuren().later;
  if (later.empty()) return false;
  const LaterKopie k = later.front();
  later.pop_front();
  GekleurdBeeld(k.deel, k.bron, k.bronVak, k.kleur);
  return !later.empty();
}

void Canvas::VergeetLaterKopieen() { Kleuren().later.clear(); }

void Canvas::VergeetKopieen() { Kleuren().Vergeet(); }

QImage Canvas::BewaardeKopie(const Deel& deel, TColor kleur) {
  for (const GekleurdeKopie& k : Kleuren().kopieen)
    if (k.deel == deel && k.kleur == kleur) return k.beeld;
  return {};
}

QImage Canvas::GekleurdBeeld(const Deel& deel, const QImage& bron, const TRect& bronVak, TColor kleur) {
  if (QImage bewaard = BewaardeKopie(deel, kleur); !bewaard.isNull()) return bewaard;
  const QRgb wit = NaarQColor(clWhite).rgb(), nieuw = NaarQColor(kleur).rgb() | 0xFF000000u;
  // White on white fills nothing.
  const bool alleenKopie = nieuw == wit;
  const std::shared_ptr<const Kleurplan> plan =
      alleenKopie || VerVanWit(nieuw) ? PlanVoorDeel(deel, bron, bronVak) : nullptr;
  if (!plan) return {};
  KleurVoorraad& kleuren = Kleuren();
  ++kleuren.gekleurd;
  const QImage& cel = plan->cel;
  std::vector<GekleurdeKopie>& kopieen = kleuren.kopieen;
  const VoorraadBudget& budget = Voorraad::Huidige().Budget();
  qsizetype bytes = cel.sizeInBytes();
  for (const GekleurdeKopie& k : kopieen) bytes += k.beeld.sizeInBytes();
  // The memory of a copy that gives way serves the new one: fresh memory is most of what making a
  // copy costs.
  QImage los;
  while (!kopieen.empty() && (bytes > budget.KopieenBytes || kopieen.size() >= budget.KopieenHoogstens)) {
    QImage& oud = kopieen.front().beeld;
    bytes -= oud.sizeInBytes();
    if (los.isNull() && oud.size() == cel.size() && oud.format() == cel.format()) los = std::move(oud);
    kopieen.erase(kopieen.begin());
  }
  if (los.isNull()) {
    los = cel.copy();
  } else {
    // Written in place unless a recording still shows the old copy, which then keeps it.
    for (int y = 0; y < cel.height(); ++y) std::copy_n(cel.constScanLine(y), cel.bytesPerLine(), los.scanLine(y));
  }
  if (!alleenKopie) {
    for (const Spanne& s : plan->gevuld)
      std::fill_n(reinterpret_cast<QRgb*>(los.scanLine(s.y)) + s.links, s.rechts - s.links + 1, nieuw);
    Canvas(&los).KleurRand(plan->rand, wit, nieuw);
  }
  kopieen.push_back(GekleurdeKopie{deel, kleur, los});
  return los;
}

void Canvas::KleurKopie(const TRect& doel, const QImage& bron, const TRect& bronVak, QPoint zaad, TColor kleur) {
  const QSize maat(doel.Breedte(), doel.Hoogte());
  const QRect plek(QPoint(doel.Left, doel.Top), maat);
  const Deel deel{bron.cacheKey(), BronDeel(doel, bron, bronVak), maat, zaad};
  Brush.Color = kleur;
  Brush.Style = BrushStyle::Solid;
  // A copy is made only where it stands whole on the canvas; one already made serves anywhere.
  if (const QImage beeld =
          beeld_->rect().contains(plek) ? GekleurdBeeld(deel, bron, bronVak, kleur) : BewaardeKopie(deel, kleur);
      !beeld.isNull()) {
    TekenBeeld(plek, beeld);
    return;
  }
  CopyRect(doel, bron, bronVak);
  FloodFillMetRand(plek.left() + zaad.x(), plek.top() + zaad.y(), clWhite);
}

}  // namespace vorn
