// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorn {

// The lines of a lesson script in Windows-1252 (CR LF, LF or CR line ends), up to and including
// the first line that holds "[end]" anywhere; what follows it is never looked at.
QStringList LesRegelsUit(const QByteArray& inhoud);

// The lines of the lesson script at `pad`, or nothing when it cannot be opened or read.
std::optional<QStringList> LeesLesBestand(const QString& pad);

// The file name of experiment nr's script: "demo" + nr + ".txt".
QString LesBestandNaam(int nr);

}  // namespace vorn
