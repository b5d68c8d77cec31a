// SPDX-License-Identifier: GPL-3.0-or-later
// The comparisons' distributions: the apples' crate and the binomial with its normal approximation.
#include <QtTest>
#include <cmath>

#include "Functies.h"
#include "Verdelingen.h"

using namespace vorn;

// Checks two value types, AppelKist and Binomiaal, that are built through Uit, which pulls wild
// input into range before any chance is computed. The tables first pin those corrected parameters;
// later tests check single chances and totals of 1, with and without replacement, exact and
// normal. Around each test function and data row, init installs a handler that gathers calculation
// errors in fouten_, and cleanup fails the row if one came in, so a test body need not look for
// them itself.
class TestVerdelingen : public QObject {
  Q_OBJECT

  QStringList fouten_;

 private slots:
  void init() {
    fouten_.clear();
    ZetRekenFoutMelder([this](const QString& t) { fouten_ << t; });
  }
  // Whatever comes in, no distribution may meet a power of 0.
  void cleanup() {
    // Taken away before the check, because a failing QVERIFY2 returns at once and would leave the
    // handler in place with its pointer to this object.
    ZetRekenFoutMelder({});
    QVERIFY2(fouten_.isEmpty(), qPrintable(fouten_.join(u'|')));
  }

  void crateIsPulledIntoRange_data() {
    QTest::addColumn<int>("appels");
    QTest::addColumn<double>("rot");
    QTest::addColumn<int>("pakken");
    QTest::addColumn<QList<int>>("kist");
    QTest::newRow("in range: as given") << 10 << 3.0 << 2 << QList<int>{10, 3, 2};
    QTest::newRow("rotten rounded half to even") << 10 << 2.5 << 2 << QList<int>{10, 2, 2};
    // The limits build on each other: 0 apples become 1, and only then are the 2 taken cut down to
    // that 1.
    QTest::newRow("no apples: one") << 0 << 0.0 << 2 << QList<int>{1, 0, 1};
    QTest::newRow("more rotten than apples") << 5 << 9.0 << 3 << QList<int>{5, 5, 3};
    QTest::newRow("negative rotten: none") << 10 << -3.0 << 2 << QList<int>{10, 0, 2};
    // NaN compares false with both bounds, so a plain clamp would let it through.
    QTest::newRow("not a number: none rotten") << 10 << std::nan("") << 2 << QList<int>{10, 0, 2};
    QTest::newRow("more taken than apples") << 5 << 2.0 << 8 << QList<int>{5, 2, 5};
    QTest::newRow("at most 40 taken") << 100 << 30.0 << 45 << QList<int>{100, 30, 40};
    QTest::newRow("at most 10000 apples") << 20000 << 30.0 << 4 << QList<int>{10000, 30, 4};
  }
  void crateIsPulledIntoRange() {
    QFETCH(int, appels);
    QFETCH(double, rot);
    QFETCH(int, pakken);
    QFETCH(QList<int>, kist);
    const AppelKist k = AppelKist::Uit(appels, rot, pakken);
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the
    // commas between the braces.
    QCOMPARE((QList<int>{k.Appels, k.Rot, k.Pakken}), kist);
  }

  // 10 apples, 3 rotten, 2 taken: with replacement 0,49 / 0,42 / 0,09; without 21/45, 21/45, 3/45.
  void crateOfTenWithThreeRotten() {
    const AppelKist k = AppelKist::Uit(10, 3, 2);
    // The index counts the rotten apples drawn: one rotten is 2 · 0.3 · 0.7 = 0.42 with
    // replacement and 3 · 7 = 21 of the C(10, 2) = 45 pairs without.
    const double met[3] = {0.49, 0.42, 0.09}, zonder[3] = {21.0 / 45, 21.0 / 45, 3.0 / 45};
    for (int i = 0; i < 3; ++i) {
      QVERIFY(std::abs(k.MetTerugleggen(i) - met[i]) < 1e-15);
      QVERIFY(std::abs(k.ZonderTerugleggen(i) - zonder[i]) < 1e-15);
      QVERIFY(std::abs(k.ZonderTerugleggenProcent(i) - 100 * zonder[i]) < 1e-12);
    }
    // The border lies at the 3 rotten apples, although only 2 are taken.
    QVERIFY(!k.KanNiet(3) && k.KanNiet(4));
  }

  void crateChancesAddUpToOne() {
    // Taking 25 from 30 apples with 21 sound ones gives at least 4 and at most 9 rotten, so
    // without replacement the other counts must add nothing. With 6 of 6 rotten the chance of a
    // sound apple is 0, which puts a power of 0 within reach.
    for (const AppelKist& k : {AppelKist::Uit(30, 9, 25), AppelKist::Uit(10000, 253, 40), AppelKist::Uit(6, 6, 3)}) {
      double met = 0, zonder = 0;
      for (int i = 0; i <= k.Pakken; ++i) {
        met += k.MetTerugleggen(i);
        zonder += k.ZonderTerugleggen(i);
      }
      QVERIFY(std::abs(met - 1) < 1e-12);
      QVERIFY(std::abs(zonder - 1) < 1e-12);
    }
  }

  void binomialParameters_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("echteN");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("variantie");
    QTest::addColumn<int>("eerste");
    QTest::addColumn<int>("laatste");
    QTest::newRow("10 throws of a coin: all 11 categories") << 10 << 0.5 << 10 << 5.0 << 2.5 << 0 << 10;
    QTest::newRow("100 at a half: 30 to 70") << 100 << 0.5 << 100 << 50.0 << 25.0 << 30 << 70;
    QTest::newRow("1000 at 0.9: 880 to 920") << 1000 << 0.9 << 1000 << 900.0 << 90.0 << 880 << 920;
    // A window of 20 either side of the mean 2 would start at -18; it shifts to 0 and keeps its 41
    // categories. With n = 20 or less it simply ends at n.
    QTest::newRow("small mean: from 0 to 40") << 200 << 0.01 << 200 << 2.0 << 1.98 << 0 << 40;
    QTest::newRow("n above 1000: 1000") << 5000 << 0.5 << 1000 << 500.0 << 250.0 << 480 << 520;
    QTest::newRow("p above 1: certain") << 20 << 1.5 << 20 << 20.0 << 0.0 << 0 << 20;
  }
  void binomialParameters() {
    QFETCH(int, n);
    QFETCH(double, p);
    QFETCH(int, echteN);
    QFETCH(double, E);
    QFETCH(double, variantie);
    QFETCH(int, eerste);
    QFETCH(int, laatste);
    const Binomiaal x = Binomiaal::Uit(n, p);
    QCOMPARE(x.n, echteN);
    QVERIFY(std::abs(x.E - E) < 1e-9);
    // Squaring SD lets the table hold plain variances, such as 200 · 0.01 · 0.99 = 1.98, in place
    // of rounded roots.
    QVERIFY(std::abs(x.SD * x.SD - variantie) < 1e-9);
    QCOMPARE(x.Categorieen().Eerste, eerste);
    QCOMPARE(x.Categorieen().Laatste, laatste);
    QCOMPARE(x.Ontaard(), variantie == 0);
  }

  // The normal chances of the categories 0 to n cover all the mass, and their running sum is
  // the normal distribution function; at p = 1 everything lies on n.
  void normalChancesCoverEverything_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p");
    QTest::newRow("30 at 0.3") << 30 << 0.3;
    QTest::newRow("1000 at 0.5") << 1000 << 0.5;
    QTest::newRow("certain") << 12 << 1.0;
  }
  void normalChancesCoverEverything() {
    QFETCH(int, n);
    QFETCH(double, p);
    const Binomiaal x = Binomiaal::Uit(n, p);
    double som = 0, binom = 0;
    for (int k = 0; k <= n; ++k) {
      // In the certain row SD is 0, so standardising would divide by zero; a NaN from that would
      // fail this check.
      QVERIFY(x.NormaleKans(k) >= 0);
      som += x.NormaleKans(k);
      binom += x.Kans(k);
      // The last category is left out here; the total including it is held to 1 below, with a much
      // tighter margin.
      if (k < n) QVERIFY(std::abs(som - x.NormaleKansTot(k)) < 1e-6);
    }
    QVERIFY(std::abs(som - 1) < 1e-9);
    QVERIFY(std::abs(binom - 1) < 1e-9);
  }
};

QTEST_MAIN(TestVerdelingen)
#include "tst_verdelingen.moc"
