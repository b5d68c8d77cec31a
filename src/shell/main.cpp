// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>

#include "Opdrachtregel.h"
#include "Programma.h"

int main(int argc, char* argv[]) {
  // Answered before the application exists, so that it needs no display.
  QStringList argumenten;
  for (int i = 0; i < argc; ++i) argumenten << QString::fromLocal8Bit(argv[i]);
  if (const auto antwoord = vorn::Opdrachtregelantwoord(argumenten)) {
    std::fputs(qPrintable(*antwoord), stdout);
    return 0;
  }
  QApplication app(argc, argv);
  return vorn::StartProgramma(app);
}
