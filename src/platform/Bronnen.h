// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace vorn {

// The program's data files (the picture bundle, the lesson scripts) are looked for in the
// working directory, then in the installed data folder relative to the executable
// (../share/vorn from bin/), then beside the executable, as in the build tree.
QString VindDataBestand(const QString& naam);

// The name of the picture bundle, and a way for tests to replace it.
QString BundelNaam();
void ZetBundelNaam(const QString& naam);

// Loads the picture bundle once; true when it is there. It is never unloaded.
bool LaadBronnen();
// A picture from the bundle by name ("vorn", "info", "logo"); null when missing. A picture
// drawn denser than its layout (the sprite sheet) has that density as its device pixel ratio.
QImage BronPlaatje(const QString& naam);

}  // namespace vorn
