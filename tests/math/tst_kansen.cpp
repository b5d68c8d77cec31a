// SPDX-License-Identifier: GPL-3.0-or-later
// The exact chances of the theory tables, against values worked out by hand.
#include <QtTest>
#include <numeric>

#include "Functies.h"
#include "Kansen.h"
#include "Verdelingen.h"

using namespace vorn;

namespace {
// Holds chances for dice sums, Risk battles, misplaced portraits, lotto, poker dice and rotten
// apples against whole-number counts: a chance times the number of equally likely outcomes must
// give the number of favourable ones. A slot ending in _data fills a table; Qt Test then runs the
// slot of the same name once per row, where QFETCH reads the columns by name and exact type. The
// tests share no state, so they may run in any order. Som totals a vector for the checks that a
// distribution adds up to 1.
double Som(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }
}  // namespace

class TestKansen : public QObject {
  Q_OBJECT

 private slots:
  void diceSums_data() {
    QTest::addColumn<int>("stenen");
    QTest::addColumn<QList<int>>("wijzen");
    QTest::newRow("one die: six alike") << 1 << QList<int>{1, 1, 1, 1, 1, 1};
    QTest::newRow("two dice: 1 to 6 ways and back") << 2 << QList<int>{1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};
    QTest::newRow("three dice: 27 ways to 10 and to 11")
        << 3 << QList<int>{1, 3, 6, 10, 15, 21, 25, 27, 27, 25, 21, 15, 10, 6, 3, 1};
  }
  void diceSums() {
    QFETCH(int, stenen);
    QFETCH(QList<int>, wijzen);
    const std::vector<double> kansen = SomKansen(stenen);
    QCOMPARE(int(kansen.size()), int(wijzen.size()));
    const double worpen = std::pow(6, stenen);
    // Index j stands for the sum stenen + j: with two dice j = 5 is the sum 7, and 6/36 times 36
    // throws gives the 6 in the table.
    for (std::size_t j = 0; j < kansen.size(); ++j) QCOMPARE(kansen[j] * worpen, double(wijzen[qsizetype(j)]));
  }

  void diceSumsOfMoreDiceAddUpToOne() {
    for (int stenen = 1; stenen <= 8; ++stenen) {
      const std::vector<double> kansen = SomKansen(stenen);
      QCOMPARE(int(kansen.size()), 5 * stenen + 1);
      QVERIFY(std::abs(Som(kansen) - 1) < 1e-12);
      // Sums lie symmetric about the mean 3.5 per die.
      QCOMPARE(kansen.front(), kansen.back());
    }
    // No dice give an empty vector, not the one entry that 5 · stenen + 1 would suggest, so this
    // case stays outside the loop.
    QVERIFY(SomKansen(0).empty());
  }

  // Ad wins when his highest die beats Dik's; Dik wins the ties.
  void riskAttackerWins_data() {
    QTest::addColumn<int>("ad");
    QTest::addColumn<int>("dik");
    QTest::addColumn<double>("gunstig");
    QTest::addColumn<double>("worpen");
    QTest::newRow("one against one: 15 of 36") << 1 << 1 << 15.0 << 36.0;
    // Dik holds when both of Ad's dice are at most his: 1 + 4 + 9 + 16 + 25 + 36 = 91 of the 216
    // throws, which leaves 125.
    QTest::newRow("two against one: 1 - 91/216") << 2 << 1 << 125.0 << 216.0;
    QTest::newRow("three against one: 1 - 441/1296") << 3 << 1 << 855.0 << 1296.0;
    // Dik's highest die is d in 2d − 1 ways and Ad's three dice stay at or below it in d³ ways;
    // summed over d = 1 to 6 that makes 4109.
    QTest::newRow("three against two: 1 - 4109/7776") << 3 << 2 << 3667.0 << 7776.0;
  }
  void riskAttackerWins() {
    QFETCH(int, ad);
    QFETCH(int, dik);
    QFETCH(double, gunstig);
    QFETCH(double, worpen);
    QVERIFY(std::abs(RiskKansAd(ad, dik) - gunstig / worpen) < 1e-14);
  }

  void derangementsAndPortraits() {
    const double wanorde[11] = {1, 0, 1, 2, 9, 44, 265, 1854, 14833, 133496, 1334961};
    for (int n = 0; n <= 10; ++n) QCOMPARE(Wanorde(n), wanorde[n]);
    // Four portraits: 9, 8, 6, 0 and 1 of the 24 orders have 0 to 4 right.
    const double goed[5] = {9, 8, 6, 0, 1};
    // With i right the other 4 − i are all wrong: for i = 1 that is 4 choices times Wanorde(3) =
    // 2, so 8 orders.
    for (int i = 0; i <= 4; ++i) QVERIFY(std::abs(PortretKans(4, i) - goed[i] / 24) < 1e-15);
    for (int n = 1; n <= 10; ++n) {
      double som = 0;
      for (int i = 0; i <= n; ++i) som += PortretKans(n, i);
      QVERIFY(std::abs(som - 1) < 1e-12);
      // Exactly one wrong is impossible.
      QCOMPARE(PortretKans(n, n - 1), 0.0);
    }
  }

  void lottoSixOutOfFortyOne() {
    const double trekkingen = 4496388;  // C(41, 6)
    const LottoKansen l = Lotto(41, 6);
    QCOMPARE(int(l.Goed.size()), 7);
    QVERIFY(std::abs(l.Goed[6] * trekkingen - 1) < 1e-9);
    // Five right: 6 · 35 tickets; one of the 35 wrong numbers is the extra ball.
    QVERIFY(std::abs(l.Goed[5] * trekkingen - 210) < 1e-7);
    // Of the 210 tickets with five right, 6 also hold the extra ball; the other 204 belong to
    // BijnaZonderExtra.
    QVERIFY(std::abs(l.TweedePrijs * trekkingen - 6) < 1e-9);
    QVERIFY(std::abs(l.BijnaZonderExtra + l.TweedePrijs - l.Goed[5]) < 1e-15);
    QVERIFY(std::abs(Som(l.Goed) - 1) < 1e-12);
    QVERIFY(Lotto(41, 0).Goed.empty());
  }

  void pokerDiceClasses() {
    const std::array<double, PokerKlassen> kansen = PokerKansen();
    // The counts add up to 7776 = 6^5, and their order ties each class to its index in the array.
    const double keer[PokerKlassen] = {6, 150, 120, 120, 300, 1200, 1800, 3600, 480};
    for (std::size_t k = 0; k < kansen.size(); ++k) QCOMPARE(kansen[k] * 7776, keer[k]);
  }

  void hypergeometric_data() {
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("R");
    QTest::addColumn<int>("m");
    QTest::addColumn<QList<double>>("gunstig");
    QTest::addColumn<double>("mogelijk");
    // One rotten among four: 3 · C(7, 3) = 3 · 35 = 105 of the C(10, 4) = 210 ways.
    QTest::newRow("10 apples, 3 rotten, 4 taken") << 10 << 3 << 4 << QList<double>{35, 105, 63, 7} << 210.0;
    QTest::newRow("all rotten: always all") << 5 << 5 << 2 << QList<double>{0, 0, 10} << 10.0;
    QTest::newRow("none rotten: always none") << 5 << 0 << 2 << QList<double>{10} << 10.0;
  }
  void hypergeometric() {
    QFETCH(int, N);
    QFETCH(int, R);
    QFETCH(int, m);
    QFETCH(QList<double>, gunstig);
    QFETCH(double, mogelijk);
    for (int i = 0; i < gunstig.size(); ++i) QVERIFY(std::abs(HyperPmf(N, R, m, i) - gunstig[i] / mogelijk) < 1e-15);
    // More rotten apples than in the crate or than taken: impossible.
    QCOMPARE(HyperPmf(N, R, m, R + 1), 0.0);
    // QCOMPARE allows doubles a relative difference only, so against 0.0 nothing but an exact zero
    // passes.
    QCOMPARE(HyperPmf(N, R, m, m + 1), 0.0);
  }
};

QTEST_MAIN(TestKansen)
#include "tst_kansen.moc"
