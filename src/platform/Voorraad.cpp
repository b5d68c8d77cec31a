// SPDX-License-Identifier: GPL-3.0-or-later
#include "Voorraad.h"

#include <QPixmapCache>

namespace vorn {

namespace {
// Keeps the living Voorraad objects as a chain: the constructor makes itself current and remembers
// its predecessor and Qt's pixmap cache limit, the destructor puts both back, so they must end in
// reverse order of making.
Voorraad* huidige = nullptr;
}  // namespace

Voorraad::Voorraad(VoorraadBudget budget)
    : budget_(budget), vorige_(huidige), vorigeKnoppenKB_(QPixmapCache::cacheLimit()) {
  huidige = this;
  QPixmapCache::setCacheLimit(int(budget_.KnoppenBytes / 1024));
}

Voorraad::~Voorraad() {
  huidige = vorige_;
  QPixmapCache::setCacheLimit(vorigeKnoppenKB_);
}

Voorraad& Voorraad::Huidige() {
  if (huidige) return *huidige;
  static Voorraad eigen;
  return eigen;
}

qsizetype Voorraad::Bytes() const {
  qsizetype bytes = 0;
  for (const auto& p : plaatsen_) bytes += p.second->Bytes();
  return bytes;
}

void Voorraad::VergeetAlles() {
  for (auto& p : plaatsen_) p.second->Vergeet();
}

}  // namespace vorn
