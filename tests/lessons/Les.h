// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A lesson interpreter on the two work bitmaps as the simulation window makes them at
// 640 × 480, without any window.

#include <QImage>
#include <QStringList>

#include "Bronnen.h"
#include "Canvas.h"
#include "Kleur.h"
#include "LesBestand.h"
#include "LesUitvoerder.h"
#include "Tekenen.h"
#include "Toestand.h"

namespace vorn::proef {

inline constexpr TColor Achtergrond = clSilver;

struct Les {
  Toestand s;
  LesUitvoerder les{s};

  Les() {
    ZetKnopKleur(Achtergrond);
    QImage vel;
    if (LaadBronnen()) vel = BronPlaatje(QStringLiteral("vorn"));
    s.VornPlaatje.Laad(vel);
    s.Schaal = 1.0;
    s.Marge = 8;
    s.BasisTekstGrootte = 12;
    s.TekstBitmap.ZetGrootte(229, 403);
    s.PlaatjeBitmap.ZetGrootte(403, 403);
    s.RegelHoogte = s.PlaatjeBitmap.Height() / 25;
    s.TekenVak = TRect{s.Marge, 403 / 2, 403 - s.Marge, 403 * 5 / 4};
    Wis();
    les.ZetSectie(true, -1);
    les.ZetScheiding(u',');
  }
  void Wis() {
    VulBitmap(s, s.TekstBitmap, clBtnFace);
    VulBitmap(s, s.PlaatjeBitmap, clBtnFace);
  }
  // Loads the lines (CR LF between them, as the scripts have them) and runs one step.
  Stap Draai(const QStringList& regels) {
    les.ZetRegels(LesRegelsUit(regels.join(QStringLiteral("\r\n")).toLatin1()).Regels);
    return les.Doorgaan();
  }
  Bitmap& Doel(bool rechts) { return rechts ? s.PlaatjeBitmap : s.TekstBitmap; }
};

// Pixels of exactly this colour in the rectangle.
inline int TelKleur(const Bitmap& b, const QRect& vak, TColor kleur) {
  int n = 0;
  for (int y = vak.top(); y <= vak.bottom(); ++y)
    for (int x = vak.left(); x <= vak.right(); ++x) n += b.Beeld().valid(x, y) && b.canvas().Pixel(x, y) == kleur;
  return n;
}

// Pixels of anything but the background in the rectangle.
inline int TelInkt(const Bitmap& b, const QRect& vak) {
  int n = 0;
  for (int y = vak.top(); y <= vak.bottom(); ++y)
    for (int x = vak.left(); x <= vak.right(); ++x) n += b.Beeld().valid(x, y) && b.canvas().Pixel(x, y) != Achtergrond;
  return n;
}

// Pixels clearly of a colour's kind in anti-aliased text: mostly that colour's channels.
inline int TelTint(const Bitmap& b, const QRect& vak, TColor kleur) {
  const QColor k = NaarQColor(kleur);
  int n = 0;
  for (int y = vak.top(); y <= vak.bottom(); ++y)
    for (int x = vak.left(); x <= vak.right(); ++x) {
      if (!b.Beeld().valid(x, y)) continue;
      const QColor c(b.Beeld().pixel(x, y));
      n += std::abs(c.red() - k.red()) < 60 && std::abs(c.green() - k.green()) < 60 &&
           std::abs(c.blue() - k.blue()) < 60;
    }
  return n;
}

}  // namespace vorn::proef
