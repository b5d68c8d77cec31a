// SPDX-License-Identifier: GPL-3.0-or-later
#include "Opname.h"

#include <QHashFunctions>
#include <algorithm>

namespace vorn {

namespace {

std::size_t Meng(std::size_t h, std::size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }

std::size_t Hash(const QRect& r) {
  return Meng(Meng(std::size_t(r.left()), std::size_t(r.top())), Meng(std::size_t(r.right()), std::size_t(r.bottom())));
}

}  // namespace

void Opdracht::Vingerafdruk() {
  std::size_t h = Meng(std::size_t(soort), Hash(vak));
  h = Meng(h, std::size_t(pen.Color) ^ (std::size_t(pen.Width) << 32));
  h = Meng(h, std::size_t(brush.Color) ^ (std::size_t(brush.Style) << 32));
  h = Meng(h, std::size_t(font.Color) ^ (std::size_t(font.Size) << 32));
  for (const QPoint& p : punten) h = Meng(h, Meng(std::size_t(p.x()), std::size_t(p.y())));
  h = Meng(h, Meng(std::size_t(begin), std::size_t(lengte)));
  h = Meng(h, std::size_t(beeld.cacheKey()));
  hash = Meng(h, qHash(tekst));
}

bool Opdracht::MetPen() const {
  if (pen.Style == PenStyle::Clear) return false;
  switch (soort) {
    case Soort::Vlak:
    case Soort::Tekst:
    case Soort::Beeld:
      return false;
    case Soort::Rechthoek:
      return vak.width() >= 1 && vak.height() >= 1;
    default:
      return true;
  }
}

bool Opdracht::VulLijn() const {
  return soort == Soort::Lijn && pen.Width <= 1 && pen.Style == PenStyle::Solid && pen.Mode == PenMode::Copy &&
         (punten[0].x() == punten[1].x() || punten[0].y() == punten[1].y());
}

bool Opdracht::Vulling() const {
  return (soort == Soort::Vlak || (soort == Soort::Rechthoek && !MetPen())) && brush.Style == BrushStyle::Solid;
}

bool Opdracht::Gelijk(const Opdracht& b) const {
  return hash == b.hash && soort == b.soort && vak == b.vak && pen == b.pen && brush == b.brush && font == b.font &&
         punten == b.punten && begin == b.begin && lengte == b.lengte && tekst == b.tekst &&
         beeld.cacheKey() == b.beeld.cacheKey();
}

namespace {

// The pixels where a drawing that took the place of another may differ from it. A bar that
// grew or shrank differs only by the strip between its old and its new end.
QRegion Vervangen(const Opdracht& oud, const Opdracht& nieuw) {
  if (oud.Vulling() && nieuw.Vulling() && oud.brush.Color == nieuw.brush.Color)
    return QRegion(oud.raakt).xored(QRegion(nieuw.raakt));
  return QRegion(oud.raakt) + nieuw.raakt;
}

// The drawings of two lists between two drawings they share: paired one by one, the rest alone.
void Blok(const std::vector<Opdracht>& oud, std::size_t i0, std::size_t i1, const std::vector<Opdracht>& nieuw,
          std::size_t j0, std::size_t j1, QRegion& gebied) {
  for (; i0 < i1 && j0 < j1; ++i0, ++j0) gebied += Vervangen(oud[i0], nieuw[j0]);
  for (; i0 < i1; ++i0) gebied += oud[i0].raakt;
  for (; j0 < j1; ++j0) gebied += nieuw[j0].raakt;
}

}  // namespace

QRegion VerschilGebied(const std::vector<Opdracht>& oud, const std::vector<Opdracht>& nieuw) {
  std::size_t voor = 0, na = 0;
  while (voor < oud.size() && voor < nieuw.size() && oud[voor].Gelijk(nieuw[voor])) ++voor;
  while (na < oud.size() - voor && na < nieuw.size() - voor &&
         oud[oud.size() - 1 - na].Gelijk(nieuw[nieuw.size() - 1 - na]))
    ++na;
  const std::size_t n = oud.size() - voor - na, m = nieuw.size() - voor - na;
  QRegion gebied;
  // The longest common order of the rest; a very long rest is compared drawing by drawing.
  constexpr std::size_t grootste = std::size_t(1) << 20;
  if (n == 0 || m == 0 || (n + 1) * (m + 1) > grootste) {
    Blok(oud, voor, voor + n, nieuw, voor, voor + m, gebied);
    return gebied;
  }
  std::vector<std::uint16_t> lengte((n + 1) * (m + 1), 0);
  auto L = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return lengte[i * (m + 1) + j]; };
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t j = m; j-- > 0;)
      L(i, j) = oud[voor + i].Gelijk(nieuw[voor + j]) ? std::uint16_t(L(i + 1, j + 1) + 1)
                                                      : std::max(L(i + 1, j), L(i, j + 1));
  std::size_t i = 0, j = 0, vanI = 0, vanJ = 0;
  while (i < n && j < m) {
    if (oud[voor + i].Gelijk(nieuw[voor + j])) {
      Blok(oud, voor + vanI, voor + i, nieuw, voor + vanJ, voor + j, gebied);
      vanI = ++i;
      vanJ = ++j;
    } else if (L(i + 1, j) >= L(i, j + 1)) {
      ++i;
    } else {
      ++j;
    }
  }
  Blok(oud, voor + vanI, voor + n, nieuw, voor + vanJ, voor + m, gebied);
  return gebied;
}

namespace {

// The rectangle whose pixels a drawing sets whatever lay under them, or an empty one.
QRect Dekt(const Opdracht& o) {
  // A text box with a solid brush is filled before its letters are drawn on it.
  const bool vlak = o.Vulling() || (o.soort == Opdracht::Soort::Tekst && o.brush.Style == BrushStyle::Solid);
  if (vlak && o.vak.isValid()) return o.vak;
  if (o.soort == Opdracht::Soort::Beeld && !o.beeld.hasAlphaChannel() && o.beeld.devicePixelRatio() == 1.0)
    return QRect(o.vak.topLeft(), o.beeld.size());
  return {};
}

}  // namespace

std::vector<ZichtbaarDeel> ZichtbareDelen(const std::vector<Opdracht>& opdrachten, const QRegion& gebied) {
  std::vector<ZichtbaarDeel> delen;
  QRegion bedekt;
  for (auto o = opdrachten.rbegin(); o != opdrachten.rend(); ++o) {
    if (!gebied.intersects(o->raakt)) continue;
    const QRegion vrij = (gebied & o->raakt) - bedekt;
    if (vrij.isEmpty()) continue;
    delen.push_back(ZichtbaarDeel{&*o, vrij});
    if (const QRect d = Dekt(*o); !d.isEmpty()) bedekt += d & gebied.boundingRect();
  }
  std::reverse(delen.begin(), delen.end());
  return delen;
}

}  // namespace vorn
