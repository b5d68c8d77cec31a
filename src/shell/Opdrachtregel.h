// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace vorn {

// What the command line asks for when the program is not to start: a text and the exit code.
// Code 0 (help, version) prints the text on standard output, code 2 (a mistake: an unknown
// option, a stray argument) on standard error.
struct OpdrachtregelAntwoord {
  QString Tekst;
  int Code = 0;
};

// The program takes -h/--help and -v/--version, and lets Qt's own options (-platform, -style,
// -session, ...) through to the application; nothing else. Read before any window exists, so
// that it needs no display. Nothing when the program should start.
std::optional<OpdrachtregelAntwoord> Opdrachtregelantwoord(const QStringList& argumenten);

// While the application is being made: a platform that cannot start (no display, no graphical
// session) ends the program with one Dutch line on standard error and exit code 1, where Qt
// would abort with its own English words. Qt's other messages of that moment are held back and
// passed on once the platform stands.
class Schermwacht {
 public:
  Schermwacht();
  ~Schermwacht();
  Schermwacht(const Schermwacht&) = delete;
  Schermwacht& operator=(const Schermwacht&) = delete;
};

// The line a program without a graphical session ends with.
QString GeenSchermTekst();

}  // namespace vorn
