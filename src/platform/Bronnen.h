// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace vorn {

// A data file of the installation: in the data folder relative to the executable (../share/vorn
// from bin/, so that an installed tree can be moved), then beside the executable, as in the
// build tree. Only a regular file counts, never a folder, FIFO or device; empty when none is.
QString VindInstallatieBestand(const QString& naam);
// A lesson script: a teacher's own in the working directory goes before the installed one.
QString VindDataBestand(const QString& naam);

// The picture bundle is taken from the installation only, so that a file planted in a shared
// working folder cannot replace the program's pictures. Its name, and a way for tests and
// benchmarks, which live elsewhere in the build tree, to give its full path instead.
QString BundelNaam();
void ZetBundelNaam(const QString& naam);
// Where the bundle is found; empty when it is not there.
QString VindBundel();

// Loads the picture bundle once; true when it is there. It is never unloaded.
bool LaadBronnen();
// A picture from the bundle by name ("vorn", "info", "logo"); null when missing. A picture
// drawn denser than its layout (the sprite sheet) has that density as its device pixel ratio.
QImage BronPlaatje(const QString& naam);

}  // namespace vorn
