// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "Programma.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  return vorn::StartProgramma(app);
}
