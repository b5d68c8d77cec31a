// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDateTime>
#include <QtTest>

#include "Toeval.h"

using namespace vorn;

class TestToeval : public QObject {
  Q_OBJECT

 private slots:
  // seed := seed × 134775813 + 1 mod 2^32; random(m) = high 32 bits of seed × m; random() = seed / 2^32.
  void followsTheHandComputedSequence() {
    Toeval t;
    t.Seed = 12345;
    QCOMPARE(t.Random(6), 2);
    QCOMPARE(t.Random(6), 1);
    QCOMPARE(t.Random(6), 0);
    QCOMPARE(t.Random(100), 55);
    QCOMPARE(t.Random(1), 0);
    QCOMPARE(t.Random(), 1467157059 / 4294967296.0);
    QCOMPARE(t.Seed, 1467157059u);
  }

  void wrapsAroundModulo2To32() {
    Toeval t;
    t.Seed = 0xFFFFFFFFu;
    QCOMPARE(t.Random(41), 39);
    QCOMPARE(t.Seed, 4160191484u);
  }

  void staysInRange() {
    Toeval t;
    t.Seed = 1;
    std::array<int, 6> gezien{};
    for (int i = 0; i < 6000; ++i) {
      const int w = t.Random(6);
      QVERIFY(w >= 0 && w < 6);
      ++gezien[std::size_t(w)];
      const double r = t.Random();
      QVERIFY(r >= 0.0 && r < 1.0);
    }
    for (int n : gezien) QVERIFY(n > 800);
    QCOMPARE(t.Random(0), 0);
  }

  // The seed is the universal time of day in milliseconds, read between the two clock readings.
  void seedsFromTheTimeOfDay() {
    Toeval t;
    for (int poging = 0; poging < 3; ++poging) {
      const int voor = QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
      t.Randomize();
      const int na = QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
      if (na < voor) continue;  // midnight passed in between: read again
      QVERIFY2(t.Seed >= std::uint32_t(voor) && t.Seed <= std::uint32_t(na),
               qPrintable(QStringLiteral("%1 not in %2 to %3").arg(t.Seed).arg(voor).arg(na)));
      return;
    }
    QFAIL("midnight three times in a row");
  }
};

QTEST_APPLESS_MAIN(TestToeval)
#include "tst_toeval.moc"
