// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vorn {

// Windows-1252 text, all of it: 0x80–0x9F are the typographic characters (€, ‘, ’, “, ”, –, …),
// not control codes; the five undefined codes map to the same code points.
QString VanWindows1252(const QByteArray& bytes);

// The lines of a Windows-1252 text file (CR LF, LF or CR line ends); empty when unreadable.
// `gelukt` tells whether the file could be read.
QStringList LeesRegels1252(const QString& pad, bool* gelukt = nullptr);

}  // namespace vorn
