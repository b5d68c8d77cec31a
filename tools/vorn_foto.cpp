// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the main menu, and optionally the simulation window of one experiment, on an
// offscreen screen of the given size:
//   QT_QPA_PLATFORM=offscreen ./vorn_foto 1024 768 menu.png [experiment venster.png [klaar]]
// With "klaar" the window shows a finished series of the default settings; "info" in place of
// the experiment renders the program information of the explanation screen instead.
// With "langzaam N" or "snel N" it saves N ticks of a running series at that speed, frame i in
// venster.png with "%1" replaced by i (for instance frame%1.png).
// "les nr hulp|sectie drukken les.png" renders a lesson of the explanation screen: experiment nr
// (0 for the general help), its help or a theory section, after that many presses of Doorgaan.
// With "theorie [knop N]" it renders the explanation screen of the theory button instead; for
// experiments 8 and 11 the chooser, or after a click on the button named knop (its objectName)
// and N presses of Doorgaan.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "FotoLes.h"
#include "HelpScherm.h"
#include "Programma.h"
#include "Scherm.h"
#include "Toestand.h"
#include "VornForm.h"
#include "VornMainForm.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "gebruik: vorn_foto breedte hoogte menu.png [vorn venster.png]\n");
    return 2;
  }
  vorn::ZetScherm(vorn::SchermMaten{std::atoi(argv[1]), std::atoi(argv[2]), {}});
  vorn::Toestand s;
  vorn::Programma p(s);
  p.MainForm->show();
  p.MainForm->FormActivate();
  QApplication::processEvents();
  p.MainForm->grab().save(QString::fromLocal8Bit(argv[3]));
  if (argc >= 9 && QString::fromLocal8Bit(argv[4]) == QStringLiteral("les")) {
    vorn::FotoLes(p, s, std::atoi(argv[5]), QString::fromLocal8Bit(argv[6]), std::atoi(argv[7]),
                  QString::fromLocal8Bit(argv[8]));
  } else if (argc >= 6 && QString::fromLocal8Bit(argv[4]) == QStringLiteral("info")) {
    const QString pad = QString::fromLocal8Bit(argv[5]);
    QTimer::singleShot(0, [&] {
      QApplication::processEvents();
      p.Uitleg->grab().save(pad);
      p.Uitleg->reject();
    });
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(p.MainForm->ProgNaamLabel, &los);
  } else if (argc >= 6) {
    const int nr = std::atoi(argv[4]);
    const QString pad = QString::fromLocal8Bit(argv[5]);
    const QString soort = argc >= 7 ? QString::fromLocal8Bit(argv[6]) : QString();
    const bool klaar = soort == QStringLiteral("klaar");
    const int tikken = argc >= 8 ? std::atoi(argv[7]) : 0;
    const QString knop = argc >= 8 ? QString::fromLocal8Bit(argv[7]) : QString();
    const int keer = argc >= 9 ? std::atoi(argv[8]) : 0;
    QTimer::singleShot(0, [&] {
      vorn::VornForm& f = *p.SimulatieVenster;
      if (soort == QStringLiteral("theorie")) {
        QTimer::singleShot(0, [&] {
          vorn::HelpScherm& h = *p.Uitleg;
          if (auto* b = h.findChild<QPushButton*>(knop); b && !knop.isEmpty()) b->click();
          for (int i = 0; i < keer && h.isVisible(); ++i) h.ContinueButton->click();
          QApplication::processEvents();
          h.grab().save(pad);
          h.reject();
        });
        f.TheorieButtonClick();
        p.SimulatieVenster->reject();
        return;
      }
      if (soort == QStringLiteral("langzaam") || soort == QStringLiteral("snel")) {
        if (soort == QStringLiteral("snel")) f.QuickImageClick();
        f.StartButtonClick();
        for (int i = 0; i <= tikken; ++i) {
          if (i > 0) f.KlokTimer();
          QApplication::processEvents();
          p.SimulatieVenster->grab().save(pad.arg(i, 3, 10, QLatin1Char('0')));
        }
        p.SimulatieVenster->reject();
        return;
      }
      if (klaar) {
        f.StartButtonClick();
        if (nr <= 9) f.FinishButtonClick();  // the comparisons draw at once
        for (int i = 0; i < 50 && f.KlokLoopt(); ++i) f.KlokTimer();
      }
      QApplication::processEvents();
      p.SimulatieVenster->grab().save(pad);
      p.SimulatieVenster->reject();
    });
    if (nr >= 1 && nr <= 11) p.MainForm->Button[std::size_t(nr)]->click();
  }
  return 0;
}
