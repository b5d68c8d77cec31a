// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorn {

// The longest line a lesson script may have, in characters. Lessons are written by hand; a longer
// line is no lesson line, and drawing or quoting it would only stall the screen.
inline constexpr qsizetype MaxLesRegelTekens = 4096;

// A lesson script as the reader takes it: its lines in file order up to and including the first
// that holds "[end]" anywhere, what follows never looked at. Blank lines are left out without a
// word; a line the interpreter cannot take (longer than MaxLesRegelTekens, or without a line
// number) is left out and counted, so that the lesson runs what is sound and says once what is not.
struct LesInhoud {
  QStringList Regels;
  int Onleesbaar = 0;        // lines left out that are not blank
  int EersteOnleesbaar = 0;  // the first of them: its place in the file, from 1
  QString Waarom;            // and what is wrong with it
};

// The script from its bytes: Windows-1252 with CR LF, LF or CR line ends.
LesInhoud LesRegelsUit(const QByteArray& inhoud);

// The script at `pad`; nothing when it cannot be opened or read, or is far larger than a lesson.
std::optional<LesInhoud> LeesLesBestand(const QString& pad);

// The one message about the lines of the script `naam` that were left out; empty when none were.
QString LeesFoutMelding(const QString& naam, const LesInhoud& inhoud);

// The file name of experiment nr's script: "demo" + nr + ".txt".
QString LesBestandNaam(int nr);

}  // namespace vorn
