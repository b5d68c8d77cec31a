// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zelftest.h"

#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>
#include <algorithm>

#include "Bronnen.h"
#include "LesBestand.h"
#include "Programma.h"
#include "VornMainForm.h"

namespace vorn {

// Reports in plain text what the running program found: the main menu's visibility and title, the
// icon's widths, the bundle's place, the size of three pictures and the path of each lesson file,
// while the variable counts as set even when its value is empty.
bool ZelftestGevraagd() { return qEnvironmentVariableIsSet("VORN_ZELFTEST"); }

QString ZelftestVerslag(const Programma& programma) {
  QString verslag;
  QTextStream uit(&verslag);
  const VornMainForm& menu = *programma.MainForm;
  uit << "hoofdmenu: " << (menu.isVisible() ? "zichtbaar" : "verborgen") << " \"" << menu.windowTitle() << "\"\n";
  QList<int> maten;
  for (const QSize& maat : QGuiApplication::windowIcon().availableSizes()) maten << maat.width();
  // Sorted so that the line does not depend on the order in which the icon lists its sizes.
  std::sort(maten.begin(), maten.end());
  uit << "icoon:";
  for (const int maat : maten) uit << ' ' << maat;
  uit << '\n';
  uit << "bundel: " << VindBundel() << '\n';
  for (const char* naam : {"vorn", "info", "logo"}) {
    const QImage plaatje = BronPlaatje(QString::fromLatin1(naam));
    // A null image has no width or height, so it shows as 0x0.
    uit << "plaatje " << naam << ": " << plaatje.width() << 'x' << plaatje.height() << '\n';
  }
  for (int nr = -1; nr <= 11; ++nr) {
    const QString les = LesBestandNaam(nr);
    const QString pad = VindDataBestand(les);
    if (!pad.isEmpty()) uit << "les " << les << ": " << pad << '\n';
  }
  return verslag;
}

}  // namespace vorn
