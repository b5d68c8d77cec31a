// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the main menu, and optionally the simulation window of one experiment, on an
// offscreen screen of the given size:
//   QT_QPA_PLATFORM=offscreen ./vorn_foto 1024 768 menu.png [experiment venster.png [klaar]]
// With "klaar" the window shows a finished series of the default settings, with "verander" the
// lotto numbers being chosen (experiment 7); after "klaar", "langzaam N" or "snel N", the words
// "marken" and "verloop" switch on the teacher's theory marks and the course of the relative
// frequency, and after "klaar" a number sets the runs of the series. "info" in place of
// the experiment renders the program information of the explanation screen instead.
// With "langzaam N" or "snel N" it saves N ticks of a running series at that speed, frame i in
// venster.png with "%1" replaced by i (for instance frame%1.png).
// "les nr hulp|sectie drukken les.png" renders a lesson of the explanation screen: experiment nr
// (0 for the general help), its help or a theory section, after that many presses of Doorgaan.
// With "theorie [knop N]" it renders the explanation screen of the theory button instead; for
// experiments 8 and 11 the chooser, or after a click on the button named knop (its objectName)
// and N presses of Doorgaan.
// "lesloop nr sectie les.png [alle]" runs a whole lesson (sectie -1 is the help of the screen),
// answering every question rightly where the program knows the answer, and saves the step
// before the lesson ends, or with "alle" every step (les.png with "%1" replaced by its number).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <cstdio>

#include "FotoLes.h"
#include "HelpScherm.h"
#include "Onderdelen.h"
#include "Programma.h"
#include "Scherm.h"
#include "Toestand.h"
#include "VornForm.h"
#include "VornMainForm.h"
#include "Vragen.h"

namespace {

// The main menu's button of experiment nr.
QPushButton* Knop(vorn::Programma& p, int nr) {
  return p.MainForm->findChild<QPushButton*>(QStringLiteral("Button%1").arg(nr));
}

// Runs the lesson that is open in the explanation screen to its end and saves the last step,
// or every step.
void LoopLes(vorn::Programma& p, const QString& pad, bool alle) {
  vorn::HelpScherm& h = *p.Uitleg;
  QImage laatste;
  for (int stap = 0; stap < 500 && h.isVisible(); ++stap) {
    QApplication::processEvents();
    const QImage beeld = h.grab().toImage();
    if (alle) beeld.save(pad.arg(stap, 3, 10, QLatin1Char('0')));
    laatste = beeld;
    if (h.VraagOpen()) {
      const vorn::BekendeVraag* v = vorn::ZoekVraag(h.S().SimulatieNr, h.Les().RegelNummer());
      h.findChild<QLineEdit*>(QStringLiteral("InvoerVeld"))->setText(QString::number(v ? v->Antwoord : 1));
    }
    h.ContinueButtonClick();
  }
  if (h.isVisible()) h.EindButtonClick();
  if (!alle) laatste.save(pad);
}

// Opens the lesson of experiment nr the way the pupil does: the general help from the main menu,
// the help or theory button of the simulation window with settings that pick `sectie`, or for
// the poker results the section itself.
void OpenLes(vorn::Programma& p, int nr, int sectie, const QString& pad, bool alle) {
  QTimer::singleShot(0, [&p, nr, sectie, pad, alle] {
    vorn::VornForm& f = *p.SimulatieVenster;
    QTimer::singleShot(0, [&p, pad, alle] { LoopLes(p, pad, alle); });
    if (nr == 0) {
      p.MainForm->HelpButtonClick();
      return;
    }
    if (sectie < 0) {
      f.HelpButtonClick();
    } else if (nr == 8) {
      p.Uitleg->Open(vorn::UitlegVraag::Theorie(nr, sectie, QString()));
    } else {
      if (nr == 2)
        f.findChild<vorn::KeuzeGroep*>(QStringLiteral("RiskBox"))->ZetItemIndex(sectie - 1);
      else if (nr != 7 && nr != 9 && nr != 10)
        f.findChild<QSpinBox*>(QStringLiteral("SteenEdit"))->setValue(nr == 6 && sectie == 5 ? 6 : sectie);
      f.TheorieButtonClick();
    }
    f.reject();
  });
  if (nr >= 1 && nr <= 11) Knop(p, nr)->click();
  if (nr == 0) QApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "gebruik: vorn_foto breedte hoogte menu.png [vorn venster.png]\n");
    return 2;
  }
  vorn::ZetScherm(vorn::SchermMaten{std::atoi(argv[1]), std::atoi(argv[2]), {}});
  vorn::Toestand s;
  // Built as the program builds them: the menu first, the other windows once it is painted.
  vorn::Programma p(s, vorn::Opbouw::NaMenu);
  p.MainForm->show();
  p.MainForm->FormActivate();
  QApplication::processEvents();
  p.MainForm->grab().save(QString::fromLocal8Bit(argv[3]));
  p.BouwVensters();
  if (argc >= 8 && QString::fromLocal8Bit(argv[4]) == QStringLiteral("lesloop")) {
    OpenLes(p, std::atoi(argv[5]), std::atoi(argv[6]), QString::fromLocal8Bit(argv[7]),
            argc >= 9 && QString::fromLocal8Bit(argv[8]) == QStringLiteral("alle"));
  } else if (argc >= 9 && QString::fromLocal8Bit(argv[4]) == QStringLiteral("les")) {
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
    QApplication::sendEvent(p.MainForm->findChild<QWidget*>(QStringLiteral("ProgNaamLabel")), &los);
  } else if (argc >= 6) {
    const int nr = std::atoi(argv[4]);
    const QString pad = QString::fromLocal8Bit(argv[5]);
    const QString soort = argc >= 7 ? QString::fromLocal8Bit(argv[6]) : QString();
    const bool klaar = soort == QStringLiteral("klaar");
    const int tikken = argc >= 8 ? std::atoi(argv[7]) : 0;
    const QString knop = argc >= 8 ? QString::fromLocal8Bit(argv[7]) : QString();
    const int keer = argc >= 9 ? std::atoi(argv[8]) : 0;
    int runs = 0;
    for (int i = 7; i < argc; ++i) {
      const QString woord = QString::fromLocal8Bit(argv[i]);
      if (woord == QStringLiteral("marken")) s.TheorieInGrafiek = true;
      if (woord == QStringLiteral("verloop")) s.VerloopTonen = true;
      if (klaar && woord.toInt() > 0) runs = woord.toInt();
    }
    QTimer::singleShot(0, [&] {
      vorn::VornForm& f = *p.SimulatieVenster;
      if (soort == QStringLiteral("theorie")) {
        QTimer::singleShot(0, [&] {
          vorn::HelpScherm& h = *p.Uitleg;
          if (auto* b = h.findChild<QPushButton*>(knop); b && !knop.isEmpty()) b->click();
          auto* doorgaan = h.findChild<QPushButton*>(QStringLiteral("ContinueButton"));
          for (int i = 0; i < keer && h.isVisible(); ++i) doorgaan->click();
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
      if (soort == QStringLiteral("verander")) f.VeranderButtonClick();
      if (klaar) {
        if (runs > 0) f.findChild<QSpinBox*>(QStringLiteral("AantalEdit"))->setValue(runs);
        f.StartButtonClick();
        if (nr <= 9) f.FinishButtonClick();  // the comparisons draw at once
        for (int i = 0; i < 50 && f.KlokLoopt(); ++i) f.KlokTimer();
      }
      QApplication::processEvents();
      p.SimulatieVenster->grab().save(pad);
      p.SimulatieVenster->reject();
    });
    if (nr >= 1 && nr <= 11) Knop(p, nr)->click();
  }
  return 0;
}
