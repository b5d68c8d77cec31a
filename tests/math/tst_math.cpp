// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <cmath>

#include "Functies.h"

using namespace vorn;

namespace {
// Checks rounding, trimming, powers, factorials, binomial chances and the normal distribution
// against fixed values, and against properties such as Pascal's rule, totals of 1, symmetry and
// monotony. Qt Test calls init and cleanup around each test function and each data row; init
// empties berichten_ and installs a handler that appends every reported calculation error to it.
// Tests that may meet a power of 0 then compare the whole list, so an unexpected message fails
// them as surely as a wrong number. This text must match the reported one to the letter.
const QString kMachtVanNul = QStringLiteral("Error: Macht van 0 bestaat niet!");
}

class TestMath : public QObject {
  Q_OBJECT

  QStringList berichten_;

 private slots:
  void init() {
    berichten_.clear();
    ZetRekenFoutMelder([this](const QString& tekst) { berichten_ << tekst; });
  }
  // The handler captures this; an empty one takes its place so that it does not outlive the test
  // object.
  void cleanup() { ZetRekenFoutMelder({}); }

  void rondHalvesToEven_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("verwacht");
    QTest::newRow("0.5 naar 0") << 0.5 << 0;
    QTest::newRow("1.5 naar 2") << 1.5 << 2;
    // Halves go to the even neighbour: 1.5 and 2.5 both become 2, where std::round would turn 2.5
    // into 3.
    QTest::newRow("2.5 naar 2") << 2.5 << 2;
    QTest::newRow("-2.5 naar -2") << -2.5 << -2;
    QTest::newRow("2.51 naar 3") << 2.51 << 3;
    QTest::newRow("-0.4 naar 0") << -0.4 << 0;
  }
  void rondHalvesToEven() {
    QFETCH(double, x);
    QTEST(Rond(x), "verwacht");
  }

  void trimSpatiesRemovesOnlyBlanks_data() {
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("verwacht");
    QTest::newRow("beide kanten") << "  a b  "
                                  << "a b";
    QTest::newRow("alleen spaties") << "   "
                                    << "";
    QTest::newRow("leeg") << ""
                          << "";
    // Only blanks at the very ends count: the one between x and the last tab stays.
    // QString::trimmed() would take the tabs away too, so it cannot replace TrimSpaties.
    QTest::newRow("tab telt niet") << "\tx \t"
                                   << "\tx \t";
    QTest::newRow("niets te doen") << "x"
                                   << "x";
  }
  void trimSpatiesRemovesOnlyBlanks() {
    QFETCH(QString, s);
    QTEST(TrimSpaties(s), "verwacht");
  }

  void powers_data() {
    QTest::addColumn<double>("grondtal");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<double>("verwacht");
    QTest::addColumn<bool>("melding");
    QTest::newRow("2^3") << 2.0 << 3.0 << 8.0 << false;
    QTest::newRow("2^-1") << 2.0 << -1.0 << 0.5 << false;
    QTest::newRow("9^0.5") << 9.0 << 0.5 << 3.0 << false;
    QTest::newRow("negatief grondtal, oneven") << -2.0 << 3.0 << -8.0 << false;
    QTest::newRow("negatief grondtal, even") << -2.0 << 2.0 << 4.0 << false;
    // std::pow gives NaN for a negative base with a broken exponent. Here the size still follows
    // the exact exponent, 2^3.000000001, while the sign follows the odd 3 beside it.
    QTest::newRow("negatief grondtal, bijna geheel") << -2.0 << 3.000000001 << -8.0000000055451774 << false;
    QTest::newRow("0^3 bestaat") << 0.0 << 3.0 << 0.0 << false;
    QTest::newRow("0^0 is 1") << 0.0 << 0.0 << 1.0 << false;
    // Only a negative exponent makes 0 an error: the result is then 0 and one message is reported.
    // 0^0 above passes silently as 1.
    QTest::newRow("0^-1 bestaat niet") << 0.0 << -1.0 << 0.0 << true;
  }
  void powers() {
    QFETCH(double, grondtal);
    QFETCH(double, exponent);
    QFETCH(double, verwacht);
    QFETCH(bool, melding);
    const double m = Macht(grondtal, exponent);
    // The margin is relative for results larger than 1 and an absolute 1e-12 below that, so an
    // expected 0 leaves some room too.
    QVERIFY2(std::fabs(m - verwacht) <= 1e-12 * std::max(1.0, std::fabs(verwacht)),
             qPrintable(QString::number(m, 'g', 17)));
    QCOMPARE(berichten_, melding ? QStringList{kMachtVanNul} : QStringList{});
  }

  void factorials_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("verwacht");
    QTest::newRow("negatief") << -1 << 0.0;
    QTest::newRow("0") << 0 << 1.0;
    QTest::newRow("1") << 1 << 1.0;
    QTest::newRow("5") << 5 << 120.0;
    // 20! is too large for a 32-bit int but exact in a double, because its 18 factors of 2 go into
    // the exponent.
    QTest::newRow("20") << 20 << 2432902008176640000.0;
  }
  void factorials() {
    QFETCH(int, n);
    QTEST(Faculteit(n), "verwacht");
  }

  void binomialCoefficients_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("verwacht");
    QTest::newRow("5 boven 2") << 5 << 2 << 10.0;
    QTest::newRow("15 boven 5") << 15 << 5 << 3003.0;
    QTest::newRow("k groter dan n") << 3 << 5 << 0.0;
    QTest::newRow("k negatief") << 5 << -1 << 0.0;
    // Here k = 0 is also larger than n = -2, yet the answer is 1 and not 0, so the case k = 0 goes
    // before the case k > n.
    QTest::newRow("k 0 bij negatieve n") << -2 << 0 << 1.0;
    QTest::newRow("k gelijk aan n") << 7 << 7 << 1.0;
    QTest::newRow("45 boven 6 (lotto)") << 45 << 6 << 8145060.0;
    // Still below 2^53, so a double holds this whole number exactly.
    QTest::newRow("50 boven 25") << 50 << 25 << 126410606437752.0;
  }
  void binomialCoefficients() {
    QFETCH(int, n);
    QFETCH(int, k);
    QTEST(NBovenK(n, k), "verwacht");
  }

  // Every row of Pascal's triangle follows from the one above it.
  void binomialCoefficientsFollowPascal() {
    // At k = n the last term is NBovenK(n - 1, n), which must be 0: for n = k = 1 the sum is 1 +
    // 0. The rule thus leans on the out-of-range case as well.
    for (int n = 1; n <= 40; ++n)
      for (int k = 1; k <= n; ++k) QCOMPARE(NBovenK(n, k), NBovenK(n - 1, k - 1) + NBovenK(n - 1, k));
  }

  void binomialChances_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("verwacht");
    QTest::newRow("4, 2, 0.5") << 4 << 2 << 0.5 << 0.375;
    QTest::newRow("4, 0, 0.5") << 4 << 0 << 0.5 << 0.0625;
    QTest::newRow("4, 4, 0.5") << 4 << 4 << 0.5 << 0.0625;
    QTest::newRow("k groter dan n") << 4 << 5 << 0.5 << 0.0;
    QTest::newRow("k negatief") << 4 << -1 << 0.5 << 0.0;
    // Unlike NBovenK, which gives 1 for k = 0 at a negative n, the chance is 0 here.
    QTest::newRow("n negatief") << -3 << 0 << 0.5 << 0.0;
    QTest::newRow("10, 3, 0.3") << 10 << 3 << 0.3 << 0.2668279320;
    QTest::newRow("30, 9, 0.4") << 30 << 9 << 0.4 << 0.0822752689139173;
    // At p = 0 and p = 1 one outcome is certain and the formula holds a 0^0, as in 0^0 · 1^5 for
    // this row; that must count as 1 and report nothing.
    QTest::newRow("p 0, k 0") << 5 << 0 << 0.0 << 1.0;
    QTest::newRow("p 0, k midden") << 5 << 2 << 0.0 << 0.0;
    QTest::newRow("p 0, k n") << 5 << 5 << 0.0 << 0.0;
    QTest::newRow("p 1, k 0") << 5 << 0 << 1.0 << 0.0;
    QTest::newRow("p 1, k midden") << 5 << 3 << 1.0 << 0.0;
    QTest::newRow("p 1, k n") << 5 << 5 << 1.0 << 1.0;
    QTest::newRow("n 0, p 1") << 0 << 0 << 1.0 << 1.0;
  }
  void binomialChances() {
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(double, p);
    QFETCH(double, verwacht);
    const double b = BinomPmf(n, k, p);
    QVERIFY2(std::fabs(b - verwacht) < 1e-12, qPrintable(QString::number(b, 'g', 17)));
    QCOMPARE(berichten_, QStringList{});
  }

  // A row that sums to 1 with mean n·p has neither lost terms nor swapped p and q.
  void binomRowIsADistribution_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p");
    // At n = 1000 a route through plain factorials breaks down, since 171! already overflows a
    // double.
    for (int n : {0, 1, 5, 30, 100, 1000})
      for (double p : {0.0, 0.05, 0.5, 0.73, 1.0}) QTest::addRow("n %d, p %g", n, p) << n << p;
  }
  void binomRowIsADistribution() {
    QFETCH(int, n);
    QFETCH(double, p);
    double som = 0, gemiddelde = 0;
    for (int k = 0; k <= n; ++k) {
      const double b = BinomPmf(n, k, p);
      // This fails on NaN too, because every ordered comparison with NaN is false.
      QVERIFY(b >= 0);
      som += b;
      gemiddelde += k * b;
    }
    QVERIFY2(std::fabs(som - 1) < 1e-9, qPrintable(QString::number(som, 'g', 17)));
    // Swapping p and 1 - p leaves the total at 1 but moves the mean: for n = 30 and p = 0.73 from
    // 21.9 to 8.1. The margin grows with n, and max keeps it above zero for n = 0.
    QVERIFY2(std::fabs(gemiddelde - n * p) < 1e-9 * std::max(1, n), qPrintable(QString::number(gemiddelde, 'g', 17)));
    QCOMPARE(berichten_, QStringList{});
  }

  // The tables were computed with 0.39894228040636656, not 1/√(2π); the two differ in the
  // eleventh decimal, which a "correct" constant would show here.
  void normCdfUsesTheTableConstant() {
    // At z = 0 the polynomial's variable is 1, so it reduces to the sum of its three coefficients,
    // 1.253314. The other constant would shift the result by about 6e-12, far more than the 1e-15
    // allowed.
    const long double verwacht = 1 - 0.39894228040636656L * (0.4361836L - 0.1201676L + 0.937298L);
    QVERIFY(std::fabs(NormCdf(0, 0, 1) - double(verwacht)) < 1e-15);
    QVERIFY(std::fabs(NormCdf(0, 0, 1) - 0.5) < 1e-6);
  }

  // Abramowitz and Stegun 26.2.16 with these rounded constants stays within about 1e-5
  // (1.15e-5 at its worst, near z = ±0.53) of the true distribution function.
  void normCdfIsCloseToPhi() {
    for (int i = -800; i <= 800; ++i) {
      const double z = i * 0.01;
      // erfc(-z/√2)/2 is Φ(z) written without a subtraction, which keeps the digits of the small
      // lower tail.
      const double echt = 0.5 * std::erfc(-z / std::sqrt(2.0));
      QVERIFY2(std::fabs(NormCdf(z, 0, 1) - echt) < 1.2e-5, qPrintable(QString::number(z)));
    }
  }

  void normCdfIsSymmetric_data() {
    QTest::addColumn<double>("z");
    // Not at 0 itself: both halves then take the upper branch and sum to 1.0000001.
    for (double z : {1e-9, 0.3, 1.0, 1.96, 4.5}) QTest::addRow("z %g", z) << z;
  }
  void normCdfIsSymmetric() {
    QFETCH(double, z);
    QCOMPARE(NormCdf(-z, 0, 1) + NormCdf(z, 0, 1), 1.0);
    // Mean and standard deviation only standardise: μ + σz lies at z.
    QCOMPARE(NormCdf(12 + 2.6833 * z, 12, 2.6833), NormCdf(z, 0, 1));
  }

  void normCdfIsMonotone() {
    // Starting from 0 makes the first step check that the function is not negative. The small jump
    // at z = 0, from about 0.49999995 to 0.50000005, goes upward and so does no harm.
    double vorige = 0;
    for (int duizendsten = -10000; duizendsten <= 10000; ++duizendsten) {
      const double x = duizendsten * 0.001;
      const double f = NormCdf(x, 0, 1);
      QVERIFY2(f >= vorige, qPrintable(QString::number(x)));
      vorige = f;
    }
    QVERIFY(NormCdf(-10, 0, 1) < 1e-20);
    QCOMPARE(NormCdf(10, 0, 1), 1.0);
  }

  void normalDensity_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("gemiddelde");
    QTest::addColumn<double>("sd");
    QTest::addColumn<double>("verwacht");
    // The density uses the true 1/√(2π), unlike NormCdf: the table constant is off by about
    // 1.2e-11 of its value, more than the 1e-12 that the comparison of doubles allows.
    QTest::newRow("top, standaard") << 0.0 << 0.0 << 1.0 << 0.3989422804014327;
    QTest::newRow("een sd, standaard") << 1.0 << 0.0 << 1.0 << 0.24197072451914337;
    QTest::newRow("top, sd 2") << 12.0 << 12.0 << 2.0 << 0.19947114020071635;
    // The density is divided by sd as well: z = -1 gives 0.24197 / 2 = 0.12099.
    QTest::newRow("een sd links, sd 2") << 10.0 << 12.0 << 2.0 << 0.12098536225957168;
  }
  void normalDensity() {
    QFETCH(double, x);
    QFETCH(double, gemiddelde);
    QFETCH(double, sd);
    QTEST(NormPdf(x, gemiddelde, sd), "verwacht");
  }
};

// Starts a QCoreApplication without a GUI, enough for numbers and strings; a test that needs fonts
// or drawing would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestMath)
#include "tst_math.moc"
