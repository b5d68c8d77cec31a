// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <vector>

#include "NormaalStappen.h"

using namespace vorn;

namespace {

// Reference values, computed here from their definitions and not by the program's routines:
// binomial chances through the log-gamma function and Φ through the complementary error function.
double Pmf(int n, int k, double p) {
  // The two ends of p are answered apart because the formula below would take 0 times minus
  // infinity: at p = 0 and k = 0 the term k * log(p) is NaN, not 0.
  if (p == 0) return k == 0 ? 1 : 0;
  // The same at the other end, where log1p(-1) is minus infinity and n - k is 0 for k = n.
  if (p == 1) return k == n ? 1 : 0;
  // The sum is made in logarithms because the factorials themselves leave the range of a double:
  // 1000! overflows, while lgamma(1001) is only about 5912. For n = 4, k = 1, p = 0.1 it gives 4 x
  // 0.1 x 0.729 = 0.2916.
  return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) + k * std::log(p) +
                  (n - k) * std::log1p(-p));
}
// Both ends count, so a single chance is Som(n, k, k, p); with van above tot the loop never runs
// and the sum is 0.
double Som(int n, int van, int tot, double p) {
  double s = 0;
  for (int i = van; i <= tot; ++i) s += Pmf(n, i, p);
  return s;
}

// Holds the expected side of the comparisons for one n and p with 0 < p < 1; with sigma 0 both Phi
// and Z would divide by zero. The kind is 1 for P(X<=k), 2 for P(X=k), and anything else is taken
// as P(X>=k).
struct Referentie {
  int n;
  double p, mu, sigma;
  int k;
  Referentie(int n_, double p_) : n(n_), p(p_), mu(n_ * p_), sigma(std::sqrt(n_ * p_ * (1 - p_))) {
    // For n = 30 and p = 0.4, mu is 12 and sigma 2.6833, so 9.3167 becomes 9. In the default
    // rounding mode nearbyint takes an exact half to the even neighbour, which matters if this is
    // ever replaced by another rounding.
    k = int(std::nearbyint(mu - sigma));
    // For n = 4 and p = 0.1, mu - sigma is -0.2 and rounds to 0, so k becomes 0.4 + 0.6 = 1. This
    // does not force k to be at least 1: with p = 0.01 the second try is 0.24 and k stays 0.
    if (k < 1) k = int(std::nearbyint(mu + sigma));
  }
  // Takes a value on the scale of X, not a z, and standardises it itself; passing Z(x) would
  // standardise twice.
  double Phi(double x) const { return 0.5 * std::erfc(-(x - mu) / sigma / std::sqrt(2.0)); }
  double Z(double x) const { return (x - mu) / sigma; }
  // The exact chance, with k itself included in both tails.
  double Kans(int soort) const { return soort == 1 ? Som(n, 0, k, p) : soort == 2 ? Pmf(n, k, p) : Som(n, k, n, p); }
  // The normal area with the half-unit continuity correction, so that the bar of k is counted
  // whole. For k = 9 the bounds are 9.5 for kind 1, 8.5 and 9.5 for kind 2, and 8.5 for kind 3.
  double Benadering(int soort) const {
    return soort == 1 ? Phi(k + 0.5) : soort == 2 ? Phi(k + 0.5) - Phi(k - 0.5) : 1 - Phi(k - 0.5);
  }
};

// The numbers a text shows, in order, read back with the decimal comma.
std::vector<QString> Getallen(const QString& tekst) {
  // A minus belongs to the number only when it touches the digits. "9 - 12,00" therefore reads as
  // 9 and 12,00, while "-0,93" keeps its sign. A comma without a digit after it is left out.
  static const QRegularExpression getal(QStringLiteral("-?\\d+(?:,\\d+)?"));
  std::vector<QString> uit;
  for (auto it = getal.globalMatch(tekst); it.hasNext();) uit.push_back(it.next().captured());
  return uit;
}
double Waarde(const QString& getal) { return QString(getal).replace(u',', u'.').toDouble(); }
// The program's Φ is the polynomial approximation 26.2.16 of Abramowitz and Stegun, good to 1e-5.
constexpr double kPhiFout = 1e-5;
// Half a unit of the last decimal shown, and room for that approximation.
double Marge(const QString& getal) {
  // Without a comma the number has no decimals and the margin is 0.50001; with four decimals, as
  // in 2,6833, it is 0.00006.
  const int komma = int(getal.indexOf(u','));
  const int decimalen = komma < 0 ? 0 : int(getal.size()) - komma - 1;
  return 0.5 * std::pow(10.0, -decimalen) + kPhiFout;
}

// Every number a step writes or draws, in the order of its texts.
std::vector<QString> GetallenVan(const NormaalStapInhoud& stap) {
  std::vector<QString> uit;
  for (const Actie& a : stap.acties) {
    // The space keeps numerator and denominator apart: "9 - 12,00" joined directly to "2,6833"
    // would read as 9, 12,002 and 6833. Hatching and bounds carry their numbers in van and tot and
    // are passed over here.
    if (a.doe == Doe::Tekst || a.doe == Doe::Ongeveer || a.doe == Doe::Phi)
      for (const QString& g : Getallen(a.tekst + QStringLiteral(" ") + a.noemer)) uit.push_back(g);
  }
  return uit;
}

// What every step of each kind shows, as the numbers a pupil reads in it. The hatching and the
// bounds are checked apart.
std::vector<std::vector<double>> Verwacht(const Referentie& r, int soort) {
  // A double, because the braces below build lists of doubles and an int variable there would be a
  // narrowing conversion that does not compile.
  const double k = r.k;
  // The place in the outer list is the step's number within its hundred, so an entry added or
  // removed shifts all later steps and the verdict's number too. Steps 104 and 105 show no numbers
  // but still need their empty entries. The first four work with k itself, the last four with k +
  // 0.5.
  if (soort == 1)
    return {{k},       {k, r.mu, r.sigma},       {r.Z(k)},       {r.Phi(k)},      {}, {},
            {k + 0.5}, {k + 0.5, r.mu, r.sigma}, {r.Z(k + 0.5)}, {r.Phi(k + 0.5)}};
  // This kind has eleven entries against ten for the others: it works out Φ at both bounds and
  // then subtracts, so its verdict is step 211 and not 210.
  if (soort == 2)
    return {{k - 0.5, k + 0.5},
            {k + 0.5},
            {k + 0.5, r.mu, r.sigma},
            {r.Z(k + 0.5)},
            {r.Phi(k + 0.5)},
            {k - 0.5},
            {k - 0.5, r.mu, r.sigma},
            {r.Z(k - 0.5)},
            {r.Phi(k - 0.5)},
            {r.Phi(k + 0.5), r.Phi(k - 0.5)},
            {r.Phi(k + 0.5) - r.Phi(k - 0.5)}};
  // The leading 1 is a number the pupil reads as well, since an upper tail is written as 1 -
  // Φ(...). Once the result is worked out, only that result remains.
  return {{k},       {1, k, r.mu, r.sigma},       {1, r.Z(k)},       {1 - r.Phi(k)},      {}, {},
          {k - 0.5}, {1, k - 0.5, r.mu, r.sigma}, {1, r.Z(k - 0.5)}, {1 - r.Phi(k - 0.5)}};
}

// Both comparisons are strict, so a difference equal to a threshold gets the poorer verdict.
QString VerwachtOordeel(double verschil) {
  if (verschil < 0.0005) return QStringLiteral("De benadering is erg goed!");
  if (verschil < 0.005) return QStringLiteral("De benadering is vrij goed!");
  return QStringLiteral("De benadering is niet zo goed!");
}

}  // namespace

// Qt Test runs each slot once for every row of its _data slot. QFETCH finds a column by its name
// and asks for exactly the type given in addColumn, so the two must be changed together.
class TestNormaalStappen : public QObject {
  Q_OBJECT

 private slots:
  void boundaryAndCaptions_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("k");
    QTest::newRow("n=30 p=0.4: mu-sigma rounds to 9") << 30 << 0.4 << 9;
    QTest::newRow("n=4 p=0.1: mu-sigma below 1, so mu+sigma") << 4 << 0.1 << 1;
    QTest::newRow("n=4 p=0.01: k at the bottom edge") << 4 << 0.01 << 0;
    QTest::newRow("n=4 p=0.99: k at the top edge") << 4 << 0.99 << 4;
    QTest::newRow("n=1000 p=0.5") << 1000 << 0.5 << 484;
  }
  void boundaryAndCaptions() {
    QFETCH(int, n);
    QFETCH(double, p);
    QFETCH(int, k);
    const NormaalGetallen g = NormaalGetallen::Uit(n, p);
    // The literal from the table is checked beside the reference, so that one rounding mistake
    // made in both calculations would still show.
    QCOMPARE(g.k, k);
    QCOMPARE(g.k, Referentie(n, p).k);
    QVERIFY(std::fabs(g.mu - n * p) < 1e-12);
    QVERIFY(std::fabs(g.sigma - std::sqrt(n * p * (1 - p))) < 1e-12);
    QCOMPARE(KnopTekst(Kansvorm::Gelijk, k), QStringLiteral("P (X = %1 )").arg(k));
    QCOMPARE(KnopTekst(Kansvorm::TotEnMet, k), QStringLiteral("P (X <= %1 )").arg(k));
    QCOMPARE(KnopTekst(Kansvorm::Vanaf, k), QStringLiteral("P (X >= %1 )").arg(k));
  }

  void thirtyTrialsShowTheirParameters() {
    const NormaalGetallen g = NormaalGetallen::Uit(30, 0.4);
    // The chance is passed as 0 because the expected texts depend on k, mu and sigma alone.
    const NormaalStapInhoud stap = NormaalStapVan(101, g, 0, {6, 12}, u',');
    // The last action is the fraction, with its numerator in tekst and its denominator in noemer:
    // mu = 30 x 0.4 = 12 in two decimals, sigma = √7.2 = 2.6833 in four.
    QCOMPARE(stap.acties.back().tekst, QStringLiteral("9 - 12,00"));
    QCOMPARE(stap.acties.back().noemer, QStringLiteral("2,6833"));
  }

  // Every number of every step, for each kind, against the reference; the verdict against
  // the reference difference; hatching and bounds where the tables put them.
  void everyStepShowsTheReferenceNumbers_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("soort");
    // Six pairs times three kinds make eighteen rows, with k at 0, at n and in between.
    const std::pair<int, double> gevallen[] = {{30, 0.4}, {4, 0.1}, {4, 0.01}, {4, 0.99}, {1000, 0.5}, {100, 0.1}};
    // The kinds count from 1, so the first entry only fills index 0.
    const char* namen[] = {"", "P(X<=k)", "P(X=k)", "P(X>=k)"};
    for (const auto& [n, p] : gevallen)
      for (int soort = 1; soort <= 3; ++soort) QTest::addRow("n=%d p=%g %s", n, p, namen[soort]) << n << p << soort;
  }
  void everyStepShowsTheReferenceNumbers() {
    QFETCH(int, n);
    QFETCH(double, p);
    QFETCH(int, soort);
    const Referentie r(n, p);
    const NormaalGetallen g = NormaalGetallen::Uit(n, p);
    const Kansvorm vorm = KansvormVan(soort);
    const double kans = BinomialeKans(g, vorm);
    // The program's exact chance has no Φ in it, so the tolerance is far tighter than for the
    // approximated numbers.
    QVERIFY2(std::fabs(kans - r.Kans(soort)) < 1e-9, qPrintable(QString::number(kans)));
    // Three categories on either side of k, cut off at 0 and n: 6 to 12 for n = 30, and 0 to 3 for
    // n = 4 with k = 0.
    const ZoomVenster zoom{std::max(0, r.k - 3), std::min(n, r.k + 3)};

    const auto verwacht = Verwacht(r, soort);
    for (int i = 0; i < int(verwacht.size()); ++i) {
      const NormaalStapInhoud stap = NormaalStapVan(100 * soort + i, g, kans, zoom, u',');
      QVERIFY(stap.bestaat);
      const auto getoond = GetallenVan(stap);
      // The counts come first: a failing QCOMPARE leaves the function, so the loop below cannot
      // index past the expected list.
      QCOMPARE(getoond.size(), verwacht[std::size_t(i)].size());
      for (std::size_t j = 0; j < getoond.size(); ++j)
        QVERIFY2(std::fabs(Waarde(getoond[j]) - verwacht[std::size_t(i)][j]) <= Marge(getoond[j]),
                 qPrintable(QStringLiteral("step %1: %2, expected %3")
                                .arg(100 * soort + i)
                                .arg(getoond[j])
                                .arg(verwacht[std::size_t(i)][j], 0, 'g', 10)));
    }

    // The verdict follows directly on the numbered steps: 110, 211 and 310.
    const int laatste = 100 * soort + int(verwacht.size());
    const NormaalStapInhoud oordeel = NormaalStapVan(laatste, g, kans, zoom, u',');
    // accu is tested here because it is dereferenced below.
    QVERIFY(oordeel.bestaat && oordeel.accu);
    const double verschil = std::fabs(r.Kans(soort) - r.Benadering(soort));
    // Twice the error, since kind 2 subtracts two Φ values that can each be off by 1e-5.
    QVERIFY(std::fabs(*oordeel.accu - verschil) < 2 * kPhiFout);
    QCOMPARE(oordeel.acties.size(), std::size_t(1));
    QCOMPARE(oordeel.acties[0].rij, 23.5);
    QCOMPARE(oordeel.acties[0].kleur, clRed);
    // Within 2e-5 of a threshold the program's Φ may put the difference on the other side than the
    // reference does, so the text is compared only when it lies further away.
    if (std::fabs(verschil - 0.0005) > 2 * kPhiFout && std::fabs(verschil - 0.005) > 2 * kPhiFout)
      QCOMPARE(oordeel.acties[0].tekst, VerwachtOordeel(verschil));
    // One step past the verdict must not exist; that marks the end of the kind's series.
    QVERIFY(!NormaalStapVan(laatste + 1, g, kans, zoom, u',').bestaat);
  }

  // The hatching of the first step and the corrected strip of the sixth, per kind.
  void hatchingAndBounds_data() {
    // Both lists are flat pairs of van and tot. An empty grenzen list requires that the step draws
    // no bounds at all, and a single bound is written as the same value twice.
    QTest::addColumn<int>("stap");
    QTest::addColumn<QList<double>>("arceer");
    QTest::addColumn<QList<double>>("grenzen");
    // n = 30, p = 0.4, k = 9; a zoom of 2 to 12.
    QTest::newRow("100: from 0.7 left of the zoom to k") << 100 << QList<double>{1.3, 9} << QList<double>{};
    QTest::newRow("105: the strip k to k+0.5") << 105 << QList<double>{9, 9.5} << QList<double>{9.5, 9.5};
    // The only row with two different bounds: the whole bar of 9 lies between them.
    QTest::newRow("200: k-0.5 to k+0.5") << 200 << QList<double>{8.5, 9.5} << QList<double>{8.5, 9.5};
    // The right end is 12 + 0.7 = 12.7, as the left end for step 100 is 2 - 0.7 = 1.3.
    QTest::newRow("300: from k to 0.7 right of the zoom") << 300 << QList<double>{9, 12.7} << QList<double>{};
    QTest::newRow("305: the strip k-0.5 to k") << 305 << QList<double>{8.5, 9} << QList<double>{8.5, 8.5};
  }
  void hatchingAndBounds() {
    QFETCH(int, stap);
    QFETCH(QList<double>, arceer);
    QFETCH(QList<double>, grenzen);
    const NormaalGetallen g = NormaalGetallen::Uit(30, 0.4);
    QList<double> a, b;
    // Looping over a member of the returned object works because binding to a data member of a
    // temporary keeps the whole temporary alive for the loop.
    for (const Actie& x : NormaalStapVan(stap, g, 0, {2, 12}, u',').acties) {
      if (x.doe == Doe::Arceer) a << x.van << x.tot;
      if (x.doe == Doe::Grenzen) b << x.van << x.tot;
    }
    QCOMPARE(a.size(), arceer.size());
    for (int i = 0; i < a.size(); ++i) QVERIFY(std::fabs(a[i] - arceer[i]) < 1e-12);
    // The bounds are whole numbers plus or minus a half, which a double holds exactly, so they
    // need no tolerance.
    QCOMPARE(b, grenzen);
  }

  // The real steps for chosen n and p whose differences lie just around a threshold.
  void verdictNearTheThresholds_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("soort");
    QTest::addColumn<QString>("oordeel");
    QTest::newRow("0.00047 (n=165 p=0.05 <=): erg goed") << 165 << 0.05 << 1 << "De benadering is erg goed!";
    QTest::newRow("0.00053 (n=230 p=0.25 <=): vrij goed") << 230 << 0.25 << 1 << "De benadering is vrij goed!";
    QTest::newRow("0.00496 (n=255 p=0.95 <=): vrij goed") << 255 << 0.95 << 1 << "De benadering is vrij goed!";
    QTest::newRow("0.00504 (n=87 p=0.85 =): niet zo goed") << 87 << 0.85 << 2 << "De benadering is niet zo goed!";
  }
  void verdictNearTheThresholds() {
    QFETCH(int, n);
    QFETCH(double, p);
    QFETCH(int, soort);
    QFETCH(QString, oordeel);
    const Referentie r(n, p);
    const double verschil = std::fabs(r.Kans(soort) - r.Benadering(soort));
    // The chosen case lies where its name says, further from the threshold than Φ's error.
    QCOMPARE(VerwachtOordeel(verschil), oordeel);
    // Φ can shift the difference by at most 2e-5, so this distance guarantees that program and
    // reference choose the same verdict. A new row that lies too close fails here and not in the
    // last comparison.
    QVERIFY(std::fabs(verschil - 0.0005) > 3 * kPhiFout && std::fabs(verschil - 0.005) > 3 * kPhiFout);
    const NormaalGetallen g = NormaalGetallen::Uit(n, p);
    // The verdict's step number for each kind, which must keep pace with the lengths of the lists
    // in Verwacht.
    const int laatste = soort == 2 ? 211 : 100 * soort + 10;
    const NormaalStapInhoud stap = NormaalStapVan(laatste, g, BinomialeKans(g, KansvormVan(soort)), {0, n}, u',');
    QCOMPARE(stap.acties.at(0).tekst, oordeel);
  }

  void verdictAtTheThresholds_data() {
    QTest::addColumn<double>("verschil");
    QTest::addColumn<QString>("oordeel");
    // nextafter gives the neighbouring double, so these rows pin the strictness of each
    // comparison. Oordeel is called directly because real n and p hardly ever land on a threshold.
    QTest::newRow("just below 0.0005") << std::nextafter(0.0005, 0.0) << "De benadering is erg goed!";
    QTest::newRow("exactly 0.0005") << 0.0005 << "De benadering is vrij goed!";
    QTest::newRow("just above 0.0005") << std::nextafter(0.0005, 1.0) << "De benadering is vrij goed!";
    QTest::newRow("just below 0.005") << std::nextafter(0.005, 0.0) << "De benadering is vrij goed!";
    QTest::newRow("exactly 0.005") << 0.005 << "De benadering is niet zo goed!";
    QTest::newRow("just above 0.005") << std::nextafter(0.005, 1.0) << "De benadering is niet zo goed!";
    QTest::newRow("no difference") << 0.0 << "De benadering is erg goed!";
  }
  void verdictAtTheThresholds() {
    QFETCH(double, verschil);
    QFETCH(QString, oordeel);
    QCOMPARE(Oordeel(verschil), oordeel);
  }

  void zoomedCategories_data() {
    QTest::addColumn<int>("soort");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("eerste");
    QTest::addColumn<int>("laatste");
    QTest::addColumn<int>("laag");
    QTest::addColumn<int>("hoog");
    // k + 3 = 12 is the top and ten lower, 2, the bottom.
    QTest::newRow("<= k=9: eleven up to k+3") << 1 << 9 << 0 << 30 << 2 << 12;
    QTest::newRow("<= k=1: from 0") << 1 << 1 << 0 << 4 << 0 << 4;
    // The top is 487; ten lower would be 477, which is raised to the chart's first category, 480.
    QTest::newRow("<= k=484: not below the chart's first") << 1 << 484 << 480 << 520 << 480 << 487;
    QTest::newRow("<= k=4=n: not above n") << 1 << 4 << 0 << 4 << 0 << 4;
    QTest::newRow("= k=9: seven") << 2 << 9 << 0 << 30 << 6 << 12;
    QTest::newRow("= k=0: from 0") << 2 << 0 << 0 << 4 << 0 << 3;
    QTest::newRow("= k=4=n: not above n") << 2 << 4 << 0 << 4 << 1 << 4;
    // The mirror of kind 1: from k - 3 = 6 up to ten higher, 16.
    QTest::newRow(">= k=9: eleven from k-3") << 3 << 9 << 0 << 30 << 6 << 16;
    QTest::newRow(">= k=4=n: up to n") << 3 << 4 << 0 << 4 << 1 << 4;
  }
  void zoomedCategories() {
    QFETCH(int, soort);
    QFETCH(int, k);
    QFETCH(int, eerste);
    QFETCH(int, laatste);
    QFETCH(int, laag);
    QFETCH(int, hoog);
    const ZoomVenster z = ZoomCategorieen(KansvormVan(soort), k, eerste, laatste);
    QCOMPARE(z.Laag, laag);
    QCOMPARE(z.Hoog, hoog);
  }

  // Over the whole range of the settings, the zoom holds k and lies inside the chart.
  void zoomStaysInsideTheChart() {
    for (const int n : {4, 5, 7, 10, 30, 100, 999, 1000})
      for (const double p : {1e-9, 0.001, 0.01, 0.05, 0.3, 0.5, 0.7, 0.95, 0.99, 0.999, 1 - 1e-9}) {
        const NormaalGetallen g = NormaalGetallen::Uit(n, p);
        // The chart's range is rebuilt here: 20 on either side of mu, not below 0, reaching at
        // least 40 but not past n. With n = 1000 and p = 0.5 that is 480 to 520; with n = 30 and p
        // = 0.4 it is 0 to 30.
        const int eerste = int(std::nearbyint(std::max(0.0, g.mu - 20)));
        const int laatste = std::min(std::max(int(std::nearbyint(g.mu + 20)), 40), n);
        for (int soort = 1; soort <= 3; ++soort) {
          const ZoomVenster z = ZoomCategorieen(KansvormVan(soort), g.k, eerste, laatste);
          const QString wat = QStringLiteral("n=%1 p=%2 kind %3").arg(n).arg(p).arg(soort);
          QVERIFY2(eerste <= z.Laag && z.Laag <= g.k && g.k <= z.Hoog && z.Hoog <= laatste, qPrintable(wat));
          // A difference of 10 means eleven categories at most.
          QVERIFY2(z.Hoog - z.Laag <= 10, qPrintable(wat));
        }
      }
  }

  void zoomedValueAxis_data() {
    // The highest value goes in as whole percents, while the axis comes back in fractions. The
    // rows fit a maximum of one percent more and a step of a sixth of that, rounded up: 16 / 6
    // gives 3, 6 / 6 gives 1 and 7 / 6 gives 2.
    QTest::addColumn<int>("maxWaarde");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("stap");
    QTest::newRow("15 %: to 16 %, every 3 %") << 15 << 0.16 << 0.03;
    QTest::newRow("5 %: to 6 %, every 1 %") << 5 << 0.06 << 0.01;
    QTest::newRow("6 %: to 7 %, every 2 %") << 6 << 0.07 << 0.02;
    QTest::newRow("96 %: to 97 %, every 17 %") << 96 << 0.97 << 0.17;
    QTest::newRow("0 %: to 1 %") << 0 << 0.01 << 0.01;
  }
  void zoomedValueAxis() {
    QFETCH(int, maxWaarde);
    QFETCH(double, maximum);
    QFETCH(double, stap);
    const ZoomAs as = ZoomSchaal(maxWaarde);
    QVERIFY(std::fabs(as.Maximum - maximum) < 1e-12);
    QVERIFY(std::fabs(as.Stap - stap) < 1e-12);
  }

  // p = 0 and p = 1 leave nothing to approximate: every Φ would divide by zero.
  void noSpreadHasNoSteps_data() {
    QTest::addColumn<double>("p");
    QTest::newRow("p=0") << 0.0;
    QTest::newRow("p=1") << 1.0;
  }
  void noSpreadHasNoSteps() {
    QFETCH(double, p);
    const NormaalGetallen g = NormaalGetallen::Uit(20, p);
    QVERIFY(g.Ontaard());
    // Covers the first and the last step of each kind, and a hatched strip halfway.
    for (const int nr : {100, 105, 110, 200, 211, 300, 310}) QVERIFY(!NormaalStapVan(nr, g, 1, {0, 20}, u',').bestaat);
  }

  // Numbers are written with the separator the screen was given.
  void decimalPoint() {
    const NormaalGetallen g = NormaalGetallen::Uit(30, 0.4);
    const NormaalStapInhoud stap = NormaalStapVan(101, g, 0, {2, 12}, u'.');
    QCOMPARE(stap.acties.back().tekst, QStringLiteral("9 - 12.00"));
    QCOMPARE(stap.acties.back().noemer, QStringLiteral("2.6833"));
    // Whole texts are compared here because Getallen knows the comma only. The last point ends the
    // sentence and is not a separator.
    QCOMPARE(NormaalStapVan(106, g, 0, {2, 12}, u'.').acties[0].tekst, QStringLiteral("Dus opp. tot 9.5."));
  }
};

// The steps are plain data and nothing is painted, so an application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestNormaalStappen)
#include "tst_normaalstappen.moc"
