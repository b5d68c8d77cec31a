// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scherm.h"

#include <QGuiApplication>
#include <QScreen>

namespace vorn {

namespace {
std::optional<SchermMaten> ingesteld;
}

SchermMaten HuidigScherm() {
  if (ingesteld) return *ingesteld;
  SchermMaten maten;
  const QScreen* scherm = QGuiApplication::primaryScreen();
  if (!scherm) return maten;
  const QRect geheel = scherm->geometry();
  const QRect bruikbaar = scherm->availableGeometry();
  maten.Breedte = geheel.width();
  maten.Hoogte = geheel.height();
  if (bruikbaar.bottom() < geheel.bottom()) maten.TaakbalkTop = bruikbaar.bottom() + 1 - geheel.top();
  return maten;
}

void ZetScherm(std::optional<SchermMaten> maten) { ingesteld = maten; }

}  // namespace vorn
