// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scherm.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace vorn {

namespace {

std::optional<SchermMaten> ingesteld;

// What a window manager usually draws when the frame cannot be measured: borders and a title bar.
constexpr VensterRand geschatteRand{4, 23, 4, 4};

bool HeeftVensterbeheer() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")) ||
         platform == QLatin1String("windows") || platform == QLatin1String("cocoa");
}

// The frame is known only once a window manager has framed a shown window, so a window with the
// program's frame style is shown for a moment, transparent, and its frame read.
VensterRand MeetRand() {
  QWindow proef;
  proef.setFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  proef.setOpacity(0);
  proef.resize(64, 48);
  proef.show();
  QElapsedTimer klok;
  klok.start();
  qint64 zichtbaar = -1;
  while (klok.elapsed() < 1500) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    if (!proef.frameMargins().isNull()) break;
    if (proef.isExposed() && zichtbaar < 0) zichtbaar = klok.elapsed();
    // Shown a while without a frame: this window manager draws none.
    if (zichtbaar >= 0 && klok.elapsed() - zichtbaar > 200) break;
  }
  const QMargins m = proef.frameMargins();
  const bool getoond = zichtbaar >= 0 || !m.isNull();
  proef.hide();
  if (!getoond) return geschatteRand;
  return VensterRand{m.left(), m.top(), m.right(), m.bottom()};
}

VensterRand Rand() {
  static std::optional<VensterRand> gemeten;
  if (!gemeten) gemeten = HeeftVensterbeheer() ? MeetRand() : VensterRand{};
  return *gemeten;
}

}  // namespace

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
  maten.BruikbaarLinks = bruikbaar.left() - geheel.left();
  maten.BruikbaarBoven = bruikbaar.top() - geheel.top();
  maten.Rand = Rand();
  return maten;
}

void ZetScherm(std::optional<SchermMaten> maten) { ingesteld = maten; }

QSize BruikbareMaat(const SchermMaten& maten) {
  return QSize(maten.Breedte - maten.BruikbaarLinks, maten.TaakbalkTop.value_or(maten.Hoogte) - maten.BruikbaarBoven);
}

}  // namespace vorn
