// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vorm.h"

#include <QFont>
#include <QHideEvent>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "Scherm.h"

namespace vorn {

namespace {

// Scales a window and its child widgets by the fraction m/d, fits windows to the screen and
// searches for the largest size that fits. ScaleBy does the scaling for PasAanScherm, which
// PasVensterAanScherm calls before it takes the frame's room off the window. Positions and pixel
// sizes are cut toward zero, so repeated scaling can drift.
int MulDiv(int a, int m, int d) { return d == 0 ? a : int((long long)a * m / d); }

void SchaalWidget(QWidget* w, int m, int d) {
  const QRect g = w->geometry();
  w->setGeometry(MulDiv(g.left(), m, d), MulDiv(g.top(), m, d), MulDiv(g.width(), m, d), MulDiv(g.height(), m, d));
}

void SchaalFont(QWidget* w, int m, int d) {
  // Only a font set on the widget itself is scaled: an inherited one already follows the parent's,
  // which is scaled first, and would otherwise grow twice.
  if (!w->testAttribute(Qt::WA_SetFont)) return;
  QFont f = w->font();
  if (f.pixelSize() > 0)
    f.setPixelSize(std::max(1, MulDiv(f.pixelSize(), m, d)));
  else
    f.setPointSizeF(f.pointSizeF() * m / d);
  w->setFont(f);
}

void SchaalKinderen(QWidget* ouder, int m, int d) {
  for (QObject* o : ouder->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow()) continue;
    SchaalWidget(w, m, d);
    SchaalFont(w, m, d);
    SchaalKinderen(w, m, d);
  }
}

}  // namespace

void ScaleBy(QWidget* vorm, int m, int d) {
  SchaalFont(vorm, m, d);
  SchaalKinderen(vorm, m, d);
  vorm->resize(MulDiv(vorm->width(), m, d), MulDiv(vorm->height(), m, d));
}

void PasAanScherm(QWidget* vorm, int breedte, int hoogte) {
  // Cross-multiplied to compare the shapes without a division: 1920 × 1080 gives 691200 against
  // 921600, so the height decides and the factor is 1080/480.
  if (hoogte * 640 >= breedte * 480)
    ScaleBy(vorm, breedte, 640);
  else
    ScaleBy(vorm, hoogte, 480);
  vorm->setFixedSize(breedte, hoogte);
}

void PasVensterAanScherm(QWidget* vorm, int breedte, int hoogte, QSize ruimte) {
  const VensterRand rand = HuidigScherm().Rand;
  const int randBreedte = std::max(rand.Links + rand.Rechts, ruimte.width());
  const int randHoogte = std::max(rand.Boven + rand.Onder, ruimte.height());
  PasAanScherm(vorm, breedte, hoogte);
  vorm->setFixedSize(std::max(1, breedte - randBreedte), std::max(1, hoogte - randHoogte));
}

void ZetVensterOpScherm(QWidget* vorm) {
  const SchermMaten scherm = HuidigScherm();
  // For a window, the position is that of its frame.
  vorm->move(scherm.BruikbaarLinks, scherm.BruikbaarBoven);
}

int GrootsteGrootte(int van, double ruimte, const std::function<int(int)>& breedte, int hoogstens) {
  const int begin = breedte(van);
  if (begin > ruimte) return std::max(1, van - 1);
  const int grens = van + std::max(0, hoogstens - 1);
  // The first guess takes width as proportional to size: van 10, begin 50 and ruimte 120 give 24,
  // if grens allows it. The loops below then measure their way to the real limit.
  int grootte = begin > 0 ? int(std::clamp(van * ruimte / begin, double(van), double(grens))) : grens;
  if (breedte(grootte) <= ruimte) {
    while (grootte < grens && breedte(grootte + 1) <= ruimte) ++grootte;
  } else {
    do --grootte;
    while (grootte > van && breedte(grootte) > ruimte);
  }
  return std::max(1, grootte);
}

int GrootsteDiePast(int van, int schatting, const std::function<bool(int)>& past) {
  if (van <= 1) return van;
  int grootte = std::clamp(schatting, 2, van);
  if (past(grootte)) {
    while (grootte < van && past(grootte + 1)) ++grootte;
    return grootte;
  }
  // Size 1 is the floor and comes back without past being asked about it, so a caller can get 1
  // even when nothing fits.
  while (--grootte > 1 && !past(grootte)) {
  }
  return std::max(grootte, 1);
}

void GeefVrijWanneerVerborgen(QWidget* venster, const QHideEvent* e, std::function<void()> geefVrij) {
  // A minimised window keeps what it has.
  if (e->spontaneous() || !venster->isWindow()) return;
  // Waits for the event loop, so a window shown again at once keeps its things; with venster as
  // context the call is dropped when the window is destroyed first.
  QTimer::singleShot(0, venster, [venster, geefVrij = std::move(geefVrij)] {
    // A dialog that has ended is no longer "created", but keeps its window and backing store.
    if (!venster->isVisible() && venster->windowHandle()) geefVrij();
  });
}

QFont ArialFont(int pixels, bool bold, bool italic) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

void ZetTekstKleur(QWidget* w, TColor kleur) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, NaarQColor(TekstKleur(kleur)));
  p.setColor(QPalette::ButtonText, NaarQColor(TekstKleur(kleur)));
  w->setPalette(p);
}

QString ZonderAmpersand(const QString& caption) {
  QString uit;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&') {
      // A doubled ampersand gives one and skips its partner, a single one vanishes: "A&&B &Open"
      // becomes "A&B Open".
      if (i + 1 < caption.size() && caption[i + 1] == u'&') uit += u'&', ++i;
      continue;
    }
    uit += caption[i];
  }
  return uit;
}

}  // namespace vorn
