// SPDX-License-Identifier: GPL-3.0-or-later
#include "FotoLes.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "Berichten.h"
#include "HelpScherm.h"
#include "Programma.h"
#include "Toestand.h"
#include "VornForm.h"

namespace vorn {

void FotoLes(Programma& p, Toestand& s, int nr, const QString& sectie, int drukken, const QString& pad) {
  ZetBerichtOnderschepper(
      [](BerichtSoort, const QString& tekst) { std::fprintf(stderr, "bericht: %s\n", qPrintable(tekst)); });
  s.SimulatieNr = nr;
  if (nr > 0) p.SimulatieVenster->FormActivate();  // the experiment's default settings
  const bool hulp = sectie == QStringLiteral("hulp");
  s.HelpModus = hulp ? -1 : 0;
  s.UitlegVariant = hulp ? -1 : sectie.toInt();
  HelpScherm& h = *p.Uitleg;
  if (nr == 0) h.EindButton->hide();
  QTimer::singleShot(0, [&] {
    for (int i = 0; i < drukken && h.isVisible(); ++i) {
      if (h.WaitTimer->isActive())
        h.WaitTimerTimer();
      else
        h.ContinueButtonClick();
    }
    QApplication::processEvents();
    if (h.isVisible()) {
      h.grab().save(pad);
      h.reject();
    } else {
      std::fprintf(stderr, "de les is al afgelopen\n");
    }
  });
  h.exec();
  h.EindButton->show();
  ZetBerichtOnderschepper({});
}

}  // namespace vorn
