// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "Opstelling.h"
#include "Stap.h"

using namespace vorn;
using namespace vorn::proef;

// Drives StapLangzaam and StapSnel one tick at a time and reads the effect from the clock's Tag
// and Interval, AantalGedaan, the chart maxima and the pixels of the text bitmap. Each slot ending
// in _data feeds its rows to the slot of the same name, which builds a new Opstelling per row, so
// no state passes from one row to the next. Within a row the ticks share that state and their
// order matters.
class TestStap : public QObject {
  Q_OBJECT

 private slots:
  // Outside experiments 1 to 9 a tick only does the common end: the chart rescaling when due
  // and, in the slow form, the clock's speed-up.
  void slowClockSpeedsUpFromTheFifthRun_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("gedaan");
    QTest::addColumn<int>("interval");
    // From five runs on, the expected interval is 1000 minus the runs made, with a floor of 100:
    // 1000 - 5 = 995, while 1000 - 950 = 50 becomes 100.
    QTest::newRow("4 runs: untouched") << 0 << 4 << 1500;
    QTest::newRow("5 runs: 995 ms") << 0 << 5 << 995;
    QTest::newRow("10 runs: 990 ms") << 10 << 10 << 990;
    QTest::newRow("900 runs: 100 ms") << 11 << 900 << 100;
    QTest::newRow("950 runs: never below 100 ms") << 0 << 950 << 100;
  }
  void slowClockSpeedsUpFromTheFifthRun() {
    QFETCH(int, nr);
    QFETCH(int, gedaan);
    QFETCH(int, interval);
    Opstelling o(nr);
    o.s->AantalGedaan = gedaan;
    o.klok = KlokStand{0, 1500};
    StapLangzaam(*o.s, o.inst, o.klok);
    QCOMPARE(o.klok.Interval, interval);
    QCOMPARE(o.s->AantalGedaan, gedaan);
    // No experiment ends the run here, so the slow tick leaves the counter one higher than it
    // found it.
    QCOMPARE(o.klok.Tag, 1);

    // The quick form must leave the clock alone: with 5 runs made, a slow tick would have turned
    // this 100 into 995.
    o.klok = KlokStand{0, 100};
    StapSnel(*o.s, o.inst, o.klok);
    QCOMPARE(o.klok.Interval, 100);
    QCOMPARE(o.klok.Tag, 0);
  }

  void rescalesTheAxisToTheHighestBar_data() {
    QTest::addColumn<bool>("snel");
    QTest::addColumn<int>("gedaan");
    QTest::addColumn<double>("hoogste");
    QTest::addColumn<double>("maximum");
    // The expected maxima fit the highest bar's share of the runs, rounded down to a multiple of
    // 0.05, plus 0.15, with a ceiling of 1.0. Here 5 / 9 = 0.556 gives 0.55 + 0.15 = 0.7; 20 / 49
    // = 0.408 gives 0.55.
    QTest::newRow("slow, 5 of 9 gives 0.7") << false << 9 << 5.0 << 0.7;
    QTest::newRow("slow, all 9 in one category gives 1.0, not 1.15") << false << 9 << 9.0 << 1.0;
    QTest::newRow("slow, 8 runs: not due") << false << 8 << 5.0 << 0.33;
    QTest::newRow("slow, 19 runs, 2 in the highest bar") << false << 19 << 2.0 << 0.25;
    QTest::newRow("quick, 9 runs: not due") << true << 9 << 5.0 << 0.33;
    QTest::newRow("quick, 49 runs, 20 in the highest bar") << true << 49 << 20.0 << 0.55;
  }
  void rescalesTheAxisToTheHighestBar() {
    QFETCH(bool, snel);
    QFETCH(int, gedaan);
    QFETCH(double, hoogste);
    QFETCH(double, maximum);
    Opstelling o(0);
    Toestand& s = *o.s;
    ZetDiagram(s, s.Diagram1, 0, 2, false, 0.1);
    ZetDiagram(s, s.Diagram2, 0, 2, false, 0.1);
    s.Diagram1.Waarde(1) = hoogste;
    // 0.33 is not a multiple of 0.05, so an axis left alone can't be mistaken for a rescaled one.
    s.Diagram1.Maximum = s.Diagram2.Maximum = 0.33;
    s.AantalGedaan = gedaan;
    if (snel)
      StapSnel(s, o.inst, o.klok);
    else
      StapLangzaam(s, o.inst, o.klok);
    QVERIFY(qAbs(s.Diagram1.Maximum - maximum) < 1e-9);
    // Only the first chart has a bar, yet both must end on the same scale, whether or not
    // rescaling was due.
    QCOMPARE(s.Diagram2.Maximum, s.Diagram1.Maximum);
  }

  // The phase counter is 0 between runs, positive inside one and never negative after a tick;
  // a slow run takes as many ticks as its experiment has phases.
  void slowRunTakesItsPhases_data() {
    // The tick counts hold for the settings Opstelling gives each experiment; changing those
    // defaults changes this column.
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("tikken");
    QTest::newRow("1 sum of two dice: n + 2") << 1 << 4;
    QTest::newRow("2 Risk, Ad 2 against Dik 1") << 2 << 4;
    QTest::newRow("3 Galton board of 5 rows: n + 2") << 3 << 7;
    QTest::newRow("4 ones of 4 dice: n + 2") << 4 << 6;
    QTest::newRow("5 six coins: n + 2") << 5 << 8;
    QTest::newRow("6 six portraits: n + 3") << 6 << 9;
    QTest::newRow("7 lotto 4 of 20: k + 2") << 7 << 6;
    QTest::newRow("8 poker: 7") << 8 << 7;
    QTest::newRow("9 apples, 5 taken: 2k + 2") << 9 << 12;
  }
  void slowRunTakesItsPhases() {
    QFETCH(int, nr);
    QFETCH(int, tikken);
    Opstelling o(nr);
    o.Start();
    // Repeating the run on the same clock shows that the last tick leaves it ready for the next
    // run.
    for (int run = 1; run <= 3; ++run) {
      for (int t = 1; t <= tikken; ++t) {
        StapLangzaam(*o.s, o.inst, o.klok);
        QVERIFY2(o.klok.Tag >= 0, "phase counter negative");
        // Only the last tick may bring the counter back to 0: for two dice, ticks 1 to 3 leave it
        // positive and tick 4 ends the run.
        if (t < tikken) QVERIFY2(o.klok.Tag > 0, "run ended early");
      }
      QCOMPARE(o.klok.Tag, 0);
      QCOMPARE(o.s->AantalGedaan, run);
    }
  }

  void quickTickMakesOneRun_data() {
    QTest::addColumn<int>("nr");
    for (int nr = 1; nr <= 9; ++nr) QTest::newRow(qPrintable(QStringLiteral("experiment %1").arg(nr))) << nr;
  }
  void quickTickMakesOneRun() {
    QFETCH(int, nr);
    Opstelling o(nr);
    o.Start();
    for (int run = 1; run <= 5; ++run) {
      StapSnel(*o.s, o.inst, o.klok);
      QCOMPARE(o.s->AantalGedaan, run);
      QCOMPARE(o.klok.Tag, 0);
    }
  }

  // A slow run starts on a clean text side; the quick form clears only the result band.
  void clearsTheTextSide() {
    Opstelling o(1);
    o.Start();
    Toestand& s = *o.s;
    const int w = s.TekstBitmap.Width(), r = s.RegelHoogte;
    // Black everywhere first, so a pixel in the button colour afterwards proves that the tick
    // painted there.
    VulBitmap(s, s.TekstBitmap, clBlack);
    StapLangzaam(s, o.inst, o.klok);
    QCOMPARE(s.TekstBitmap.canvas().Pixel(w - 2, s.TekstBitmap.Height() - 2), KnopKleur());

    VulBitmap(s, s.TekstBitmap, clBlack);
    StapSnel(s, o.inst, o.klok);
    QCOMPARE(s.TekstBitmap.canvas().Pixel(w - 2, 20 * r), KnopKleur());
    // Row 16 lies above the result band and must keep its black, while row 20 lies inside it.
    QCOMPARE(s.TekstBitmap.canvas().Pixel(w - 2, 16 * r), clBlack);
  }
};

QTEST_MAIN(TestStap)
#include "tst_stap.moc"
