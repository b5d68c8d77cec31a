// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <optional>

#include "Opdrachtregel.h"
#include "Programma.h"

int main(int argc, char* argv[]) {
  // Answered before the application exists, so that it needs no display.
  QStringList argumenten;
  for (int i = 0; i < argc; ++i) argumenten << QString::fromLocal8Bit(argv[i]);
  if (const auto antwoord = vorn::Opdrachtregelantwoord(argumenten)) {
    std::fputs(qPrintable(antwoord->Tekst), antwoord->Code == 0 ? stdout : stderr);
    return antwoord->Code;
  }
  std::optional<vorn::Schermwacht> wacht(std::in_place);
  QApplication app(argc, argv);
  wacht.reset();
  return vorn::StartProgramma(app);
}
