// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kleur.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vorn {

namespace {
TColor knopKleur = RGB(0xF0, 0xF0, 0xF0);
bool knopKleurGelezen = false;
}  // namespace

QColor NaarQColor(TColor kleur) {
  if (kleur == clBtnFace) kleur = KnopKleur();
  return QColor(int(kleur & 0xFF), int((kleur >> 8) & 0xFF), int((kleur >> 16) & 0xFF));
}

TColor VanQColor(const QColor& kleur) { return RGB(kleur.red(), kleur.green(), kleur.blue()); }

namespace {

double Lineair(int kanaal) {
  const double c = kanaal / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Rood(TColor k) { return int(k & 0xFF); }
int Groen(TColor k) { return int((k >> 8) & 0xFF); }
int Blauw(TColor k) { return int((k >> 16) & 0xFF); }

// The shade is chosen against silver, the background of every text the program writes; a
// little above the limit, so that rounding in a picture cannot take it below.
constexpr TColor TekstAchtergrond = clSilver;
constexpr double TekstDoel = LeesbaarContrast + 0.1;

// The darkest pips of the dice pictures.
constexpr TColor SteenOgen = RGB(28, 28, 36);

// The colour with every channel scaled by f / 256: the same hue, darker.
TColor Donkerder(TColor k, int f) { return RGB(Rood(k) * f / 256, Groen(k) * f / 256, Blauw(k) * f / 256); }
// The colour mixed with white by f / 256: the same hue, lighter.
TColor Lichter(TColor k, int f) {
  auto meng = [f](int c) { return c + (255 - c) * f / 256; };
  return RGB(meng(Rood(k)), meng(Groen(k)), meng(Blauw(k)));
}

// The smallest step f in 0..256 of `stap` that reaches `doel` against `tegen` (256 when none).
template <typename Stap>
TColor EersteDie(TColor k, TColor tegen, double doel, Stap stap) {
  for (int f = 0; f <= 256; ++f)
    if (const TColor c = stap(k, f); Contrast(c, tegen) >= doel) return c;
  return stap(k, 256);
}

}  // namespace

double Luminantie(TColor kleur) {
  if (kleur == clBtnFace) kleur = KnopKleur();
  return 0.2126 * Lineair(Rood(kleur)) + 0.7152 * Lineair(Groen(kleur)) + 0.0722 * Lineair(Blauw(kleur));
}

double Contrast(TColor a, TColor b) {
  const double la = Luminantie(a), lb = Luminantie(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor TekstKleur(TColor kleur) {
  // The named colours are drawn hundreds of times a chart: their shades are looked up.
  static const std::array<std::pair<TColor, TColor>, 16> schaduwen{{
      {clBlack, clBlack},
      {clBlue, clBlue},
      {clMaroon, clMaroon},
      {clNavy, clNavy},
      {clPurple, clPurple},
      {clRed, RGB(0xA0, 0, 0)},
      {clYellow, RGB(0x50, 0x50, 0)},
      {clOlive, RGB(0x50, 0x50, 0)},
      {clLime, RGB(0, 0x5B, 0)},
      {clGreen, RGB(0, 0x5B, 0)},
      {clAqua, RGB(0, 0x57, 0x57)},
      {clTeal, RGB(0, 0x57, 0x57)},
      {clFuchsia, RGB(0x8C, 0, 0x8C)},
      {clWhite, RGB(0x4D, 0x4D, 0x4D)},
      {clSilver, RGB(0x4D, 0x4D, 0x4D)},
      {clGray, RGB(0x4D, 0x4D, 0x4D)},
  }};
  if (kleur == clBtnFace) return kleur;
  for (const auto& [naam, schaduw] : schaduwen)
    if (kleur == naam) return schaduw;
  if (Contrast(kleur, TekstAchtergrond) >= TekstDoel) return kleur;
  // Any other colour: darkened step by step, from the colour itself down.
  return EersteDie(kleur, TekstAchtergrond, TekstDoel, [](TColor k, int f) { return Donkerder(k, 256 - f); });
}

TColor SteenKleur(TColor kleur) {
  if (kleur == clBtnFace) kleur = KnopKleur();
  return EersteDie(kleur, SteenOgen, ZichtbaarContrast + 0.1, Lichter);
}

TColor KnopKleur() {
  if (!knopKleurGelezen && qGuiApp) {
    knopKleur = VanQColor(QGuiApplication::palette().color(QPalette::Button));
    knopKleurGelezen = true;
  }
  return knopKleur;
}

void ZetKnopKleur(TColor kleur) {
  knopKleur = kleur;
  knopKleurGelezen = true;
  if (!qGuiApp) return;
  QPalette palet = QGuiApplication::palette();
  const QColor c = NaarQColor(kleur);
  palet.setColor(QPalette::Button, c);
  palet.setColor(QPalette::Window, c);
  QGuiApplication::setPalette(palet);
}

}  // namespace vorn
