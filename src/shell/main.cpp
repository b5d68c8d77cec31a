// SPDX-License-Identifier: GPL-3.0-or-later
#include "Programma.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  return vorn::StartProgramma(app);
}
