// SPDX-License-Identifier: GPL-3.0-or-later
// The program from its start to its main menu painted, then its end. Timed from outside beside
// start_kaal, a bare window built the same way, on the same offscreen screen:
//   QT_QPA_PLATFORM=offscreen:configfile=scherm.json <timer> start_vorn   (and start_kaal)
#include <QApplication>

#include "Bronnen.h"
#include "NaEersteVerf.h"
#include "Programma.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vorn::ZetBundelNaam(QStringLiteral(VORN_BUNDEL));
  vorn::NaEersteVerf stop;
  return vorn::StartProgramma(app);
}
