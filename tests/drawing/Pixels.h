// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "Kleur.h"

namespace vorn::toets {

// The button face the tests draw on.
inline constexpr TColor Achtergrond = clSilver;

inline QColor Kleur(const Bitmap& b, int x, int y) { return QColor(b.Beeld().pixel(x, y)); }

// Anything drawn on the background, anti-aliased text included.
inline bool Inkt(const Bitmap& b, int x, int y) {
  return b.Beeld().valid(x, y) && b.canvas().Pixel(x, y) != Achtergrond;
}

// A pixel clearly of one colour, as anti-aliased text in it shows: red, blue, ...
inline bool Rood(const Bitmap& b, int x, int y) {
  const QColor c = Kleur(b, x, y);
  return c.red() > 150 && c.green() < 120 && c.blue() < 120;
}

inline int TelInkt(const Bitmap& b, const QRect& vak) {
  int n = 0;
  for (int y = vak.top(); y <= vak.bottom(); ++y)
    for (int x = vak.left(); x <= vak.right(); ++x) n += Inkt(b, x, y);
  return n;
}

inline int Tel(const Bitmap& b, const QRect& vak, bool (*soort)(const Bitmap&, int, int)) {
  int n = 0;
  for (int y = vak.top(); y <= vak.bottom(); ++y)
    for (int x = vak.left(); x <= vak.right(); ++x) n += b.Beeld().valid(x, y) && soort(b, x, y);
  return n;
}

inline int TelKleur(const Bitmap& b, const QRect& vak, TColor kleur) {
  int n = 0;
  for (int y = vak.top(); y <= vak.bottom(); ++y)
    for (int x = vak.left(); x <= vak.right(); ++x) n += b.Beeld().valid(x, y) && b.canvas().Pixel(x, y) == kleur;
  return n;
}

// The smallest rectangle around all ink in a part of the bitmap; null when there is none.
inline QRect InktVak(const Bitmap& b, const QRect& vak) {
  QRect r;
  for (int y = vak.top(); y <= vak.bottom(); ++y)
    for (int x = vak.left(); x <= vak.right(); ++x)
      if (Inkt(b, x, y)) r |= QRect(x, y, 1, 1);
  return r;
}

inline bool Zwart(const Bitmap& b, int x, int y) { return b.Beeld().valid(x, y) && b.canvas().Pixel(x, y) == clBlack; }

// Stretches along x where a band of rows has ink, gaps narrower than `naad` bridged: the
// separate texts or bars drawn side by side. Each as its first and last column.
inline std::vector<std::pair<int, int>> StukkenX(const Bitmap& b, int y1, int y2, int x1, int x2, int naad = 3) {
  std::vector<std::pair<int, int>> stukken;
  int leeg = naad;
  for (int x = x1; x <= x2; ++x) {
    bool inkt = false;
    for (int y = y1; y <= y2 && !inkt; ++y) inkt = Inkt(b, x, y);
    if (inkt) {
      if (leeg >= naad || stukken.empty())
        stukken.emplace_back(x, x);
      else
        stukken.back().second = x;
      leeg = 0;
    } else {
      ++leeg;
    }
  }
  return stukken;
}

// The same along y for a band of columns.
inline std::vector<std::pair<int, int>> StukkenY(const Bitmap& b, int x1, int x2, int y1, int y2, int naad = 3) {
  std::vector<std::pair<int, int>> stukken;
  int leeg = naad;
  for (int y = y1; y <= y2; ++y) {
    bool inkt = false;
    for (int x = x1; x <= x2 && !inkt; ++x) inkt = Inkt(b, x, y);
    if (inkt) {
      if (leeg >= naad || stukken.empty())
        stukken.emplace_back(y, y);
      else
        stukken.back().second = y;
      leeg = 0;
    } else {
      ++leeg;
    }
  }
  return stukken;
}

inline int Midden(const std::pair<int, int>& stuk) { return (stuk.first + stuk.second) / 2; }

// The longest run of black pixels down a column, as its first and last row.
inline std::pair<int, int> ZwarteLoopY(const Bitmap& b, int x, int y1, int y2) {
  std::pair<int, int> beste{0, -1};
  for (int y = y1; y <= y2; ++y) {
    if (!Zwart(b, x, y)) continue;
    int eind = y;
    while (eind + 1 <= y2 && Zwart(b, x, eind + 1)) ++eind;
    if (eind - y > beste.second - beste.first) beste = {y, eind};
    y = eind;
  }
  return beste;
}

// The frame of a chart as the pixels show it: the value axis (vertical charts) or the category
// axis (horizontal ones) is the leftmost long black line; `boven` and `onder` are its ends.
struct Kader {
  int x = -1, boven = 0, onder = 0;
};
inline Kader VindKader(const Bitmap& b, const QRect& vak) {
  for (int x = vak.left(); x <= vak.right(); ++x) {
    const auto loop = ZwarteLoopY(b, x, vak.top(), vak.bottom());
    if (loop.second - loop.first >= vak.height() / 3) return Kader{x, loop.first, loop.second};
  }
  return {};
}

// The value axis of a chart as the pixels show it: its grid lines from the axis start on, and the
// line each value label stands at (1 = the first line after the axis start). `th` is the height of
// the chart's text; `vak` must leave out a frame around the bitmap.
struct AsLabels {
  std::vector<int> lijnen;
  std::vector<int> gelabeld;
};
inline AsLabels LeesAsLabels(const Bitmap& b, const QRect& vak, bool liggend, int th) {
  AsLabels a;
  const Kader k = VindKader(b, vak);
  if (k.x < 0) return a;
  std::vector<std::pair<int, int>> labels;
  if (liggend) {
    // Grid lines cross the top of the frame; the labels stand under its bottom, above the caption.
    for (const auto& l : StukkenX(b, k.boven - 1, k.boven - 1, k.x + 1, vak.right(), 1)) a.lijnen.push_back(Midden(l));
    labels = StukkenX(b, k.onder + th / 4 + 1, k.onder + th - 1, k.x + 1, vak.right());
  } else {
    // Grid lines reach left of the value axis, the labels stand further left, from the bottom up.
    for (const auto& l : StukkenY(b, k.x - 1, k.x - 1, k.boven - 1, k.onder - 3, 1))
      a.lijnen.insert(a.lijnen.begin(), Midden(l));
    labels = StukkenY(b, vak.left(), k.x - 6, k.boven - th / 2, k.onder - 1);
    std::reverse(labels.begin(), labels.end());
  }
  for (const auto& l : labels) {
    int beste = 0;
    for (int i = 0; i < int(a.lijnen.size()); ++i)
      if (beste == 0 ||
          std::abs(a.lijnen[std::size_t(i)] - Midden(l)) < std::abs(a.lijnen[std::size_t(beste - 1)] - Midden(l)))
        beste = i + 1;
    a.gelabeld.push_back(beste);
  }
  return a;
}

}  // namespace vorn::toets
