// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vorn {

// How much each store of the Voorraad keeps at most: a number of things and their bytes
// together, the oldest giving way first. Together about 72 MB, sized for 3840 × 2160.
struct VoorraadBudget {
  // Scaled sprite cells: a series' cells at their sizes, a megabyte a die.
  std::size_t GeschaaldHoogstens = 32;
  qsizetype GeschaaldBytes = qsizetype(8) << 20;
  // Where the white areas of coloured picture parts lie, with their copies as scaled.
  std::size_t KleurplannenHoogstens = 16;
  qsizetype KleurplannenBytes = qsizetype(8) << 20;
  // Coloured copies: a series' dice in five colours take about 31 MB.
  std::size_t KopieenHoogstens = 64;
  qsizetype KopieenBytes = qsizetype(32) << 20;
  // Images of single large letters.
  qsizetype LettersBytes = qsizetype(16) << 20;
  // Images of captions: a status line's is a megabyte.
  std::size_t OpschriftenHoogstens = 48;
  qsizetype OpschriftenBytes = qsizetype(4) << 20;
  // Qt's QPixmapCache, with Fusion's pictures and the style's tool buttons: a tool button is a
  // megabyte, and those of the window on the screen are what is drawn again.
  qsizetype KnoppenBytes = qsizetype(4) << 20;
};

// The one owner of what the drawing keeps for the next time: scaled and coloured picture parts,
// large letters, captions, and the budget of Qt's QPixmapCache. The program entry makes one for
// the whole run, and every test program one as it starts (tests/ProefBundel.cpp); a test may
// make a smaller one, which stands in for the one before it while it lives. Each store is made
// on first use by the code it serves, which alone knows what it holds; so an eviction never
// leaves anyone with a reference into it, a store hands out values or shared handles.
class Voorraad {
 public:
  // One store: what it keeps, within its part of the budget.
  class Plaats {
   public:
    virtual ~Plaats() = default;
    virtual qsizetype Bytes() const = 0;
    virtual void Vergeet() = 0;
  };

  explicit Voorraad(VoorraadBudget budget = {});
  ~Voorraad();
  Voorraad(const Voorraad&) = delete;
  Voorraad& operator=(const Voorraad&) = delete;

  // The Voorraad made last and still living. A program that made none (a benchmark, the fuzz
  // target) gets one of its own for the rest of the process.
  static Voorraad& Huidige();

  const VoorraadBudget& Budget() const { return budget_; }
  // The store of kind P, made on first use; given the budget when it takes one.
  template <class P>
  P& Van() {
    for (auto& [soort, plaats] : plaatsen_)
      if (soort == std::type_index(typeid(P))) return static_cast<P&>(*plaats);
    if constexpr (std::is_constructible_v<P, const VoorraadBudget&>)
      plaatsen_.emplace_back(std::type_index(typeid(P)), std::make_unique<P>(budget_));
    else
      plaatsen_.emplace_back(std::type_index(typeid(P)), std::make_unique<P>());
    return static_cast<P&>(*plaatsen_.back().second);
  }
  // The bytes all stores keep together.
  qsizetype Bytes() const;
  void VergeetAlles();

 private:
  VoorraadBudget budget_;
  std::vector<std::pair<std::type_index, std::unique_ptr<Plaats>>> plaatsen_;
  Voorraad* vorige_;
  int vorigeKnoppenKB_;
};

}  // namespace vorn
