// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kleur.h"

#include <QGuiApplication>
#include <QPalette>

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
