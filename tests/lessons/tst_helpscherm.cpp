// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation screen running lessons: opening, steps, the wait, questions, the table, the
// theory hooks and every way of closing.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <utility>

#include "../Modaal.h"
#include "Experiment.h"
#include "Functies.h"
#include "LesScherm.h"
#include "Onderdelen.h"
#include "Staafdiagram.h"
#include "VornForm.h"
#include "VornFormDelen.h"

using namespace Qt::StringLiterals;

using namespace vorn;
using proef::LesScherm;

namespace {

// A stand-in for the poker chooser and the normal demonstration.
struct ProefDemo : Demonstratie {
  int* begonnen;
  int* stappen;
  int* gestopt;
  ProefDemo(int* b, int* s, int* g) : begonnen(b), stappen(s), gestopt(g) {}
  void Begin() override { ++*begonnen; }
  bool Doorgaan() override {
    ++*stappen;
    return true;
  }
  void Stop() override { ++*gestopt; }
};

// The regions an explanation screen is painted in.
struct VerfGebieden : QObject {
  QRegion gebied;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) gebied += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

// Runs the help lesson of demo1.txt up to its question.
void TotDeVraag(LesScherm& t) {
  t.Open(1, true);
  t.h().ContinueButtonClick();  // to the wait
  t.h().WaitTimerTimer();       // to the question
  QVERIFY(t.h().VraagOpen());
}

}  // namespace

class TestHelpScherm : public QObject {
  Q_OBJECT
 private slots:
  void firstStepRunsOnOpening() {
    LesScherm t;
    t.Open(1, true);
    QVERIFY(t.Open());
    QVERIFY(!t.p->SimulatieVenster->isVisible());
    QVERIFY(!ContinueButton(t.h())->isHidden());
    QCOMPARE(t.h().Nummer(), 2);
    QCOMPARE(t.h().focusWidget(), ContinueButton(t.h()));
    QCOMPARE(StatusBalk(t.h())->text(), QStringLiteral("Aanvullende informatie"));
    QVERIFY(t.Inkt() > 0);
    QVERIFY(t.berichten.isEmpty());
  }

  // The lesson as the pupil sees it: the window shows both bitmaps at their places.
  void paintShowsBothBitmaps() {
    LesScherm t;
    t.Open(1, true);
    t.h().ContinueButtonClick();
    t.h().WaitTimerTimer();
    const QImage beeld = t.h().grab().toImage();
    const int y0 = Rond(2 * t.s.Schaal);
    const QPoint plek = t.h().PlaatjePlek();
    QCOMPARE(plek.x(), Plaatje(*t.p->SimulatieVenster)->x());
    int gelijk = 0, tekst = 0;
    for (int y = 0; y < t.s.PlaatjeBitmap.Height(); y += 7)
      for (int x = 0; x < t.s.PlaatjeBitmap.Width(); x += 7)
        gelijk += beeld.pixel(plek.x() + x, plek.y() + y) == t.s.PlaatjeBitmap.Beeld().pixel(x, y);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < t.s.TekstBitmap.Width(); ++x)
        tekst += beeld.pixel(x, y0 + y) != t.s.TekstBitmap.Beeld().pixel(x, y);
    QVERIFY(gelijk > 0);
    QCOMPARE(tekst, 0);
  }

  // A step repaints only where it drew, a page turn only where the old page had ink, not the
  // whole screen; and the screen then shows the bitmaps as they are.
  void aStepRepaintsOnlyWhatItDrew() {
    LesScherm t;
    t.Open(3, true);
    QTest::qWait(20);
    VerfGebieden verf;
    t.h().installEventFilter(&verf);
    for (int stap = 0; stap < 2; ++stap) {
      verf.gebied = QRegion();
      t.h().ContinueButtonClick();
      QTRY_VERIFY(!verf.gebied.isEmpty());
      qint64 pixels = 0;
      for (const QRect& r : verf.gebied) pixels += qint64(r.width()) * r.height();
      QVERIFY2(
          pixels < qint64(t.h().width()) * t.h().height() / 4,
          qPrintable(
              QStringLiteral("step %1: %2 of %3 pixels").arg(stap).arg(pixels).arg(t.h().width() * t.h().height())));
      const QImage scherm = t.h().screen()->grabWindow(t.h().winId()).toImage();
      for (const auto& [plek, bitmap] : {std::pair{QPoint(0, Rond(2 * t.s.Schaal)), &t.s.TekstBitmap},
                                         std::pair{t.h().PlaatjePlek(), &t.s.PlaatjeBitmap}}) {
        const QImage& beeld = bitmap->Beeld();
        QCOMPARE(scherm.copy(QRect(plek, beeld.size())).convertToFormat(beeld.format()), beeld);
      }
    }
  }

  // The lesson's picture side goes to the clipboard through the right-click menu's first item.
  void copyThePicture() {
    LesScherm t;
    t.Open(1, true);
    t.h().ContinueButtonClick();
    const auto* menu = t.h().findChild<QMenu*>(QStringLiteral("UitvoerMenu"));
    QVERIFY(menu);
    QStringList items;
    for (const QAction* a : menu->actions()) items << a->text();
    QCOMPARE(items, (QStringList{u"Kopieer afbeelding"_s, u"Bewaar afbeelding…"_s}));
    menu->actions().first()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image(), t.s.PlaatjeBitmap.Beeld());
  }

  void waitUsesTheTimer() {
    LesScherm t;
    t.Open(1, true);
    t.h().ContinueButtonClick();
    QVERIFY(WaitTimer(t.h())->isActive());
    QCOMPARE(WaitTimer(t.h())->interval(), 250);
    QVERIFY(ContinueButton(t.h())->isHidden());
    QCOMPARE(StatusBalk(t.h())->text(), QStringLiteral("Even geduld a.u.b."));
    t.h().WaitTimerTimer();
    QVERIFY(!WaitTimer(t.h())->isActive());
    QVERIFY(!ContinueButton(t.h())->isHidden());
    QCOMPARE(StatusBalk(t.h())->text(), QStringLiteral("Even geduld a.u.b."));
    QCOMPARE(t.h().Nummer(), 6);
  }

  // Every way of closing stops the wait, so no step runs on a closed screen.
  void closingDuringAWaitStopsTheTimer_data() {
    QTest::addColumn<int>("hoe");
    QTest::newRow("close box") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("Einde") << 2;
  }
  void closingDuringAWaitStopsTheTimer() {
    QFETCH(int, hoe);
    LesScherm t;
    t.Open(1, true);
    t.h().ContinueButtonClick();
    QVERIFY(WaitTimer(t.h())->isActive());
    const int regels = t.Regels();
    if (hoe == 0) t.h().close();
    if (hoe == 1) QTest::keyClick(&t.h(), Qt::Key_Escape);
    if (hoe == 2) EindButton(t.h())->click();
    QVERIFY(!t.Open());
    QVERIFY(!WaitTimer(t.h())->isActive());
    QTest::qWait(300);
    QCOMPARE(t.Regels(), regels);
    QVERIFY(t.p->SimulatieVenster->isVisible());
  }

  void questionPanelStandsAtItsRow() {
    LesScherm t;
    TotDeVraag(t);
    HelpScherm& h = t.h();
    QVERIFY(!InvoerPanel(h)->isHidden());
    QVERIFY(!GebruikPanel(h)->isHidden());
    QCOMPARE(InvoerPanel(h)->y(), Rond(10 * t.s.RegelHoogte));
    QCOMPARE(GebruikPanel(h)->y(), InvoerPanel(h)->geometry().bottom() + 1);
    QCOMPARE(InvoerLabel(h)->text(), QStringLiteral("Antwoord:"));
    QCOMPARE(InvoerVeld(h)->text(), QStringLiteral("0"));
    QCOMPARE(h.focusWidget(), InvoerVeld(h));
    QCOMPARE(InfoLabel(h)->text(), QStringLiteral("Gebruik:  Pen, Papier en event. een Rekenmachine"));
    QCOMPARE(h.VraagSoort(), 1);
  }

  void answersThatAreNoWholeNumber_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("goed");
    QTest::addColumn<int>("waarde");
    QTest::newRow("decimal comma") << "3,5" << false << 0;
    QTest::newRow("blank after the digits") << "30 " << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("word") << "dertig" << false << 0;
    QTest::newRow("blanks before the digits") << "  30" << true << 30;
    QTest::newRow("sign") << "-4" << true << -4;
    QTest::newRow("plus sign") << "+30" << true << 30;
  }
  void answersThatAreNoWholeNumber() {
    QFETCH(QString, tekst);
    QFETCH(bool, goed);
    QFETCH(int, waarde);
    LesScherm t;
    TotDeVraag(t);
    const QImage voor = t.s.PlaatjeBitmap.Beeld().copy();
    InvoerVeld(t.h())->setText(tekst);
    QTest::keyClick(InvoerVeld(t.h()), Qt::Key_Return);
    QCOMPARE(t.berichten, goed ? QStringList() : QStringList{QStringLiteral("Foutieve invoer!")});
    QCOMPARE(t.h().VraagOpen(), !goed);
    QCOMPARE(InvoerPanel(t.h())->isHidden(), goed);
    QCOMPARE(t.s.PlaatjeBitmap.Beeld() != voor, goed);
    QCOMPARE(t.s.Uitkomst, waarde);
    QCOMPARE(t.h().focusWidget(), goed ? static_cast<QWidget*>(ContinueButton(t.h())) : InvoerVeld(t.h()));
    // Enter only judges; the next step waits for Doorgaan.
    QCOMPARE(t.h().Nummer(), 6);
  }

  void eindeWithTheFocusInTheFieldJudgesNothing() {
    LesScherm t;
    TotDeVraag(t);
    t.s.Uitkomst = 77;
    InvoerVeld(t.h())->setText(QStringLiteral("30"));
    t.h().InvoerVeldExit(EindButton(t.h()));
    QVERIFY(t.h().VraagOpen());
    EindButton(t.h())->click();
    QVERIFY(!t.Open());
    QCOMPARE(t.s.Uitkomst, 77);
    QVERIFY(t.berichten.isEmpty());
  }

  void doorgaanInsteadOfEnterJudgesAndGoesOn() {
    LesScherm t;
    TotDeVraag(t);
    InvoerVeld(t.h())->setText(QStringLiteral("12"));
    ContinueButton(t.h())->click();
    QCOMPARE(t.s.Uitkomst, 12);
    QVERIFY(!t.h().VraagOpen());
    QCOMPARE(t.h().Nummer(), 8);
    // "[tabel]" of that next step: the table ends a margin above the picture side's bottom frame
    // line, which lies above the status bar.
    QVERIFY(VornTabel(t.h())->isVisible());
    const int kader = t.h().PlaatjePlek().y() + t.s.PlaatjeBitmap.Height() - 1;
    QVERIFY(kader < StatusBalk(t.h())->y());
    QCOMPARE(VornTabel(t.h())->geometry().bottom() + 1, kader - t.s.Marge);
  }

  // Doorgaan clicked with the mouse takes the focus from the field on its press, before its
  // click: the answer is judged once, a wrong one reported in one message.
  void mouseClickOnDoorgaanJudgesTheAnswerOnce_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("goed");
    QTest::newRow("a word") << "abc" << false;
    QTest::newRow("a decimal comma") << "3,5" << false;
    QTest::newRow("a whole number") << "12" << true;
  }
  void mouseClickOnDoorgaanJudgesTheAnswerOnce() {
    QFETCH(QString, tekst);
    QFETCH(bool, goed);
    LesScherm t;
    HelpScherm& h = t.h();
    TotDeVraag(t);
    h.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h));
    QCOMPARE(QApplication::focusWidget(), InvoerVeld(h));
    InvoerVeld(h)->setText(tekst);
    QTest::mouseClick(ContinueButton(h), Qt::LeftButton);
    QCOMPARE(t.berichten, goed ? QStringList() : QStringList{QStringLiteral("Foutieve invoer!")});
    QCOMPARE(h.VraagOpen(), !goed);
    QCOMPARE(t.s.Uitkomst, goed ? 12 : 0);
    // Judged and gone on to the next step, or back in the field for another try.
    QCOMPARE(h.Nummer(), goed ? 8 : 6);
    if (!goed) QCOMPARE(QApplication::focusWidget(), InvoerVeld(h));
  }

  // The pointer over a part of the screen that has no hint of its own leaves the status line
  // as the screen set it, also after it has shown the hint of a button.
  void statusStaysWhereThePointerFindsNoHint_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("status");
    QTest::newRow("a lesson") << 1 << true << "Aanvullende informatie";
    QTest::newRow("the poker chooser") << 8 << false << "Maak jouw keuze";
    QTest::newRow("no normal demonstration without spread") << 11 << false << "Geen demonstratie bij SD = 0";
  }
  void statusStaysWhereThePointerFindsNoHint() {
    QFETCH(int, nr);
    QFETCH(bool, help);
    QFETCH(QString, status);
    LesScherm t;
    HelpScherm& h = t.h();
    t.s.KopVornWaarde = 1.0;
    t.Open(nr, help, help ? -1 : 0);
    QVERIFY(QTest::qWaitForWindowExposed(&h));
    QCOMPARE(StatusBalk(h)->text(), status);
    // An empty part of the picture side, below the chooser's row and the lesson's first lines.
    const QPoint leeg = h.PlaatjePlek() + QPoint(t.s.PlaatjeBitmap.Width() / 2, t.s.PlaatjeBitmap.Height() - 5);
    QTest::mouseMove(&h, leeg);
    QTRY_COMPARE(StatusBalk(h)->text(), status);
    QTest::mouseMove(EindButton(h));
    QTRY_COMPARE(StatusBalk(h)->text(), QStringLiteral("Klik voor Einde"));
    QTest::mouseMove(&h, leeg);
    QTRY_COMPARE(StatusBalk(h)->text(), status);
  }

  void closingWhileAQuestionWaitsHidesItsPanelNextTime() {
    LesScherm t;
    TotDeVraag(t);
    t.h().close();
    t.Open(2, true);
    QVERIFY(InvoerPanel(t.h())->isHidden());
    QVERIFY(GebruikPanel(t.h())->isHidden());
    QVERIFY(!t.h().VraagOpen());
    t.h().ContinueButtonClick();
    QVERIFY(!t.Open());
  }

  void helpModeClosesAtLine100() {
    LesScherm t;
    TotDeVraag(t);
    InvoerVeld(t.h())->setText(QStringLiteral("1"));
    t.h().ContinueButtonClick();  // to the table
    t.h().ContinueButtonClick();  // to line 9
    QVERIFY(t.Open());
    t.h().ContinueButtonClick();
    QVERIFY(!t.Open());
    QCOMPARE(t.h().Nummer(), 100);
    QVERIFY(t.p->SimulatieVenster->isVisible());
  }

  // A script that cannot be read never runs what the lesson before it left in the list.
  void missingScriptShowsNothingOfTheLessonBefore() {
    LesScherm t;
    t.Open(1, true);
    QVERIFY(t.Regels() > 0);
    t.h().EindButtonClick();
    QVERIFY(QFile::rename(QStringLiteral("demo2.txt"), QStringLiteral("weg.txt")));
    t.Open(2, true);
    QCOMPARE(t.berichten.size(), 1);
    QVERIFY(t.berichten.first().startsWith(QStringLiteral("Foutje")));
    QVERIFY(t.berichten.first().contains(QStringLiteral("demo2.txt")));
    QCOMPARE(t.Regels(), 0);
    QCOMPARE(t.Inkt(), 0);
    QVERIFY(ContinueButton(t.h())->isHidden());
    QVERIFY(!EindButton(t.h())->isHidden());
    EindButton(t.h())->click();
    QVERIFY(!t.Open());
  }

  // A script without the section to run, or with no lines at all, says so by file and section;
  // the screen stays open, with Einde as the way back, as for a script that cannot be read.
  void missingSectionIsNamedAndEindeLeads_data() {
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<bool>("help");
    QTest::addColumn<int>("sectie");
    QTest::addColumn<QString>("melding");
    const QByteArray les = "1,,l,1,'Hulp',1,Black,,\r\n2,[toets]\r\n301,[toets]\r\n999,[end]\r\n";
    QTest::newRow("theory: no section 4")
        << les << false << 4 << "Foutje: in de les \"demo2.txt\" staat geen sectie 4 (regels 400 tot 499).";
    QTest::newRow("help: the theory first") << QByteArray("100,[toets]\r\n1,[toets]\r\n") << true << -1
                                            << "Foutje: in de les \"demo2.txt\" staat geen sectie 0 (regels 0 tot 99).";
    QTest::newRow("theory: an empty file")
        << QByteArray() << false << 3
        << "Foutje: de les \"demo2.txt\" is leeg: er staat geen sectie 3 in (regels 300 tot 399).";
    QTest::newRow("help: blank lines only")
        << QByteArray("\r\n\r\n") << true << -1
        << "Foutje: de les \"demo2.txt\" is leeg: er staat geen sectie 0 in (regels 0 tot 99).";
  }
  void missingSectionIsNamedAndEindeLeads() {
    QFETCH(QByteArray, inhoud);
    QFETCH(bool, help);
    QFETCH(int, sectie);
    QFETCH(QString, melding);
    LesScherm t;
    QFile les(QStringLiteral("demo2.txt"));
    QVERIFY(les.open(QIODevice::WriteOnly));
    les.write(inhoud);
    les.close();
    t.s.SimulatieNr = 2;
    UitlegVraag vraag = help ? UitlegVraag::Hulp(2, QString()) : UitlegVraag::Theorie(2, sectie, QString());
    vraag.MetEinde = false;  // as the main menu's help opens it
    t.h().ZetVraag(vraag);
    bool open = false, einde = false, doorgaan = true;
    proef::Modaal m(
        &t.h(),
        [&] {
          open = t.h().isVisible();
          einde = !EindButton(t.h())->isHidden();
          doorgaan = !ContinueButton(t.h())->isHidden();
        },
        [&] { EindButton(t.h())->click(); });
    t.h().exec();
    QVERIFY2(m.Gelukt(), m.Melding());
    QVERIFY(open);
    QVERIFY(einde);
    QVERIFY(!doorgaan);
    QCOMPARE(t.berichten, QStringList{melding});
    QVERIFY(!t.Open());
  }

  // The poker chooser's section is looked for once it is chosen.
  void chosenPokerSectionThatIsMissingIsNamed() {
    LesScherm t;
    t.Open(8, false, 0);
    auto* knop = t.h().findChild<QPushButton*>(QStringLiteral("PokerButton"));
    QVERIFY(knop);
    knop->click();
    QVERIFY(t.Open());
    QCOMPARE(t.berichten,
             QStringList{QStringLiteral("Foutje: in de les \"demo8.txt\" staat geen sectie 1 (regels 100 tot 199).")});
    QVERIFY(ContinueButton(t.h())->isHidden());
    QVERIFY(!EindButton(t.h())->isHidden());
  }

  // A file of broken lines (LF CR line ends between them, lines without a number) gives one
  // message, naming its first bad line and how many more there are; then the sound lines run.
  void brokenLinesGiveOneMessageAndTheRestRuns() {
    LesScherm t;
    QFile les(QStringLiteral("demo2.txt"));
    QVERIFY(les.open(QIODevice::WriteOnly));
    QByteArray inhoud = "1,,l,1,'Een',1,Black,,\n\r";
    for (int i = 0; i < 70; ++i) inhoud += "\x81\xfe\x02 rommel\n\r";
    inhoud += "2,[toets]\n\r3,,l,2,'Twee',1,Black,,\n\r4,[toets]\n\r999,[end]\n\r";
    les.write(inhoud);
    les.close();
    t.Open(2, true);
    QCOMPARE(t.berichten.size(), 1);
    QVERIFY2(t.berichten[0].startsWith(QStringLiteral("Fout in de les \"demo2.txt\": regel 3 '")),
             qPrintable(t.berichten[0]));
    QVERIFY2(t.berichten[0].contains(QStringLiteral("en nog 69 regels kunnen niet gelezen worden")),
             qPrintable(t.berichten[0]));
    QCOMPARE(t.h().Nummer(), 2);
    QVERIFY(t.Inkt() > 0);
    t.h().ContinueButtonClick();
    QCOMPARE(t.h().Nummer(), 4);
    QCOMPARE(t.berichten.size(), 1);
  }

  // A lesson that ends in its first step closes the modal screen instead of leaving exec() waiting.
  void lessonEndingAtOnceClosesTheModalScreen() {
    LesScherm t;
    QFile les(QStringLiteral("demo2.txt"));
    QVERIFY(les.open(QIODevice::WriteOnly));
    les.write("1,,l,1,'kort',1,Black,,\r\n100,[toets]\r\n");
    les.close();
    t.s.SimulatieNr = 2;
    t.h().ZetVraag(UitlegVraag::Hulp(2, QString()));
    bool vast = false;
    QTimer::singleShot(3000, &t.h(), [&] {
      // Shown again, so that closing it ends exec() after all.
      vast = true;
      t.h().show();
      t.h().reject();
    });
    t.h().exec();
    QVERIFY(!vast);
    QVERIFY(!t.Open());
  }

  void badLineShowsOneMessageAndGoesOn() {
    LesScherm t;
    QFile les(QStringLiteral("demo2.txt"));
    QVERIFY(les.open(QIODevice::WriteOnly));
    les.write("1,[wait],abc,0,'',1,Black,,\r\n2,,l,1,'na',1,Black,,\r\n3,[toets]\r\n999,[end]\r\n");
    les.close();
    t.Open(2, true);
    QCOMPARE(t.berichten, QStringList{QStringLiteral("Fout in lesregel 1: 'abc' is geen getal (veld x)")});
    QVERIFY(!ContinueButton(t.h())->isHidden());
    QVERIFY(!WaitTimer(t.h())->isActive());
    t.h().ContinueButtonClick();
    QCOMPARE(t.h().Nummer(), 3);
    QVERIFY(t.Inkt() > 0);
  }

  // Experiments 8 and 11 start their theory with a chooser; without one nothing runs and Einde
  // leads back.
  void theoryOfEightAndElevenOpensTheirDemonstration_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<bool>("metDemo");
    QTest::newRow("8 without its chooser") << 8 << false;
    QTest::newRow("11 without its demonstration") << 11 << false;
    QTest::newRow("8 with its chooser") << 8 << true;
    QTest::newRow("11 with its demonstration") << 11 << true;
  }
  void theoryOfEightAndElevenOpensTheirDemonstration() {
    QFETCH(int, nr);
    QFETCH(bool, metDemo);
    LesScherm t;
    int begonnen = 0, stappen = 0, gestopt = 0;
    // The program installs the real ones; the stand-in or none takes their place.
    t.h().ZetDemonstratie(nr, metDemo ? std::make_unique<ProefDemo>(&begonnen, &stappen, &gestopt) : nullptr);
    t.Open(nr, false, 0);
    QCOMPARE(begonnen, metDemo ? 1 : 0);
    QCOMPARE(t.h().Nummer(), 0);
    QVERIFY(ContinueButton(t.h())->isHidden());
    QVERIFY(!EindButton(t.h())->isHidden());
    QVERIFY(t.berichten.isEmpty());
    QCOMPARE(t.Inkt(), 0);
    QCOMPARE(StatusBalk(t.h())->text(),
             metDemo ? QStringLiteral("Maak jouw keuze") : QStringLiteral("Aanvullende informatie"));
    // A chosen section runs from the script that was loaded.
    t.h().KiesSectie(2);
    t.h().Doorgaan();
    QCOMPARE(t.h().Nummer(), 203);
    InvoerVeld(t.h())->setText(QStringLiteral("30"));
    t.h().ContinueButtonClick();
    QCOMPARE(stappen, metDemo && nr == 11 ? 1 : 0);
    t.h().EindButtonClick();
    QCOMPARE(gestopt, metDemo ? 1 : 0);
  }

  void theorySectionFromTheSettings_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("steen");
    QTest::addColumn<int>("risk");
    QTest::addColumn<int>("sectie");
    QTest::newRow("1: the dice") << 1 << 2 << 0 << 2;
    QTest::newRow("2: Risk item 2 + 1") << 2 << 1 << 2 << 3;
    QTest::newRow("3: at most 4") << 3 << 8 << 0 << 4;
    QTest::newRow("4: 6 dice give 4") << 4 << 6 << 0 << 4;
    QTest::newRow("4: 3 dice") << 4 << 3 << 0 << 3;
    QTest::newRow("5: at most 4") << 5 << 12 << 0 << 4;
    QTest::newRow("6: 3 portraits") << 6 << 3 << 0 << 3;
    QTest::newRow("6: above 4 gives 5") << 6 << 9 << 0 << 5;
    QTest::newRow("7") << 7 << 6 << 0 << 1;
    QTest::newRow("8: the chooser") << 8 << 5 << 0 << 0;
    QTest::newRow("9") << 9 << 20 << 0 << 1;
    QTest::newRow("10") << 10 << 20 << 0 << 1;
    QTest::newRow("11: the chooser") << 11 << 20 << 0 << 0;
    QTest::newRow("no experiment: the dice") << 0 << 7 << 0 << 7;
  }
  void theorySectionFromTheSettings() {
    QFETCH(int, nr);
    QFETCH(int, steen);
    QFETCH(int, risk);
    QFETCH(int, sectie);
    QCOMPARE(TheorieSectie(nr, steen, risk), sectie);
  }

  // From the simulation window's theory button: experiment 4 with six dice runs section 4.
  void theoryButtonOfFourWithSixDiceRunsSectionFour() {
    LesScherm t;
    VornForm& f = *t.p->SimulatieVenster;
    t.s.SimulatieNr = 4;
    f.show();
    f.FormActivate();
    SteenEdit(f)->setValue(6);
    int nummer = 0;
    proef::Modaal m(
        t.p->Uitleg.get(), [&] { nummer = t.h().Nummer(); }, [&] { EindButton(t.h())->click(); });
    f.TheorieButtonClick();
    QVERIFY2(m.Gelukt(), m.Melding());
    QCOMPARE(nummer, 401);
    QVERIFY(f.isVisible());
    f.hide();
  }

  // The screen only reads the work bitmaps, to paint them and to copy its picture: back from a
  // lesson, a chart the simulation window recorded before it draws again only where the lesson
  // left other pixels, not its whole area.
  void backFromALessonAChartDrawsOnlyTheDifference() {
    LesScherm t;
    VornForm& f = *t.p->SimulatieVenster;
    t.s.SimulatieNr = 1;
    f.show();
    f.FormActivate();
    f.StartButtonClick();
    Klok(f)->stop();
    Bitmap& b = t.s.PlaatjeBitmap;
    const TRect& vak = t.s.TekenVak;
    const QRect grafiek(vak.Left, vak.Top, vak.Breedte(), vak.Hoogte());
    auto teken = [&] {
      TekenDiagram(t.s, b, vak, t.s.Diagram1, clBlue, -1, clRed, 0);
      return b.canvas().NeemGewijzigd();
    };
    teken();
    const QImage ervoor = b.Beeld().copy(grafiek);
    proef::Modaal les(
        t.p->Uitleg.get(),
        [&] {
          t.h().ContinueButtonClick();
          t.h().repaint();
          t.h().findChild<QMenu*>(QStringLiteral("UitvoerMenu"))->actions().first()->trigger();
        },
        [&] { EindButton(t.h())->click(); });
    f.HelpButtonClick();
    QVERIFY2(les.Gelukt(), les.Melding());
    b.canvas().NeemGewijzigd();
    const QRegion opnieuw = teken();
    QCOMPARE(b.Beeld().copy(grafiek), ervoor);
    qint64 pixels = 0;
    for (const QRect& r : opnieuw) pixels += qint64(r.width()) * r.height();
    QVERIFY2(pixels < qint64(grafiek.width()) * grafiek.height() / 2,
             qPrintable(QStringLiteral("%1 of %2 pixels").arg(pixels).arg(grafiek.width() * grafiek.height())));
    f.hide();
  }
};

QTEST_MAIN(TestHelpScherm)
#include "tst_helpscherm.moc"
