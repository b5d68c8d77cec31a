// SPDX-License-Identifier: GPL-3.0-or-later
#include "FotoLes.h"

#include <QApplication>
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
  // The general help keeps Einde hidden, as the main menu opens it.
  const UitlegVraag vraag =
      hulp ? UitlegVraag::Hulp(nr, QString(), nr != 0) : UitlegVraag::Theorie(nr, sectie.toInt(), QString());
  HelpScherm& h = *p.Uitleg;
  const QTimer* wacht = h.findChild<QTimer*>(QStringLiteral("WaitTimer"));
  // Queued before Open because Open holds control while the lesson is on screen; this runs inside
  // that time, and its captures by reference stay valid only until Open returns.
  QTimer::singleShot(0, [&] {
    // A running wait uses up one of the presses too: with drukken 3 and a wait after the first
    // press, the passes are press, wait, press. The loop stops early once the lesson closes.
    for (int i = 0; i < drukken && h.isVisible(); ++i) {
      if (wacht->isActive())
        h.WaitTimerTimer();
      else
        h.ContinueButtonClick();
    }
    QApplication::processEvents();
    // The picture is taken before reject closes the screen; a lesson that already ended writes no
    // file.
    if (h.isVisible()) {
      h.grab().save(pad);
      h.reject();
    } else {
      std::fprintf(stderr, "de les is al afgelopen\n");
    }
  });
  h.Open(vraag);
  ZetBerichtOnderschepper({});
}

}  // namespace vorn
