// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "Grafiek.h"

using namespace vorn;
using namespace vorn::toets;

namespace {

constexpr double Mu = 10, Sigma = 2;

// A binomial-like chart of percentages that follow the density exactly, with touching bars as
// the comparison with the normal distribution draws them: the curve must meet every bar top.
void Normaal(Grafiek& g) {
  g.d.Absoluut = false;
  g.d.Tussenruimte = 0;
  g.d.Maximum = 0.25;
  QList<double> waarden;
  for (int i = 4; i <= 16; ++i) waarden << 100 * NormPdf(i, Mu, Sigma);
  g.Vul(4, waarden);
}

// Where category x (a real) lies, from the labels centred on the bars.
struct Plaats {
  double eerste = 0, P = 0;
  int laag = 0;
  int X(double x) const { return Rond(eerste + (x - laag) * P); }
};
Plaats Meet(const Grafiek& g) {
  const auto labels = g.Labels();
  Plaats p;
  p.laag = g.d.Laag;
  p.eerste = Midden(labels.front());
  p.P = double(Midden(labels.back()) - Midden(labels.front())) / (labels.size() - 1);
  return p;
}

int BovensteRood(const Bitmap& b, int x, int y1, int y2) {
  for (int y = y1; y <= y2; ++y)
    if (Rood(b, x, y)) return y;
  return -1;
}

}  // namespace

class TestKromme : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ZetKnopKleur(Achtergrond); }

  void curveTouchesTheBarTops() {
    Grafiek g;
    Normaal(g);
    // The plain chart first, to find its places; the curve runs along the axis's ends.
    g.Teken();
    const Plaats p = Meet(g);
    QCOMPARE(int(g.Labels().size()), 13);
    const int y0 = g.y0();
    TekenDiagramMetKromme(g.s, g.b, g.vak, g.d, clBlue, -1, clRed, 0, Mu, Sigma);
    for (int k = 4; k <= 16; ++k) {
      const int x = p.X(k);
      const int rood = BovensteRood(g.b, x, g.vak.Top, y0);
      int blauw = rood;
      while (blauw < y0 && g.b.canvas().Pixel(x, blauw) != clBlue) ++blauw;
      QVERIFY2(rood >= 0 && blauw - rood >= 0 && blauw - rood <= 3,
               qPrintable(QStringLiteral("category %1: curve at %2, bar fill from %3").arg(k).arg(rood).arg(blauw)));
    }
    // From a category before the first to half a category past the last.
    int links = g.vak.Right, rechts = 0;
    for (int x = g.vak.Left; x < g.vak.Right; ++x)
      if (BovensteRood(g.b, x, g.vak.Top, y0 + 2) >= 0) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
      }
    QVERIFY2(std::abs(links - p.X(3)) <= 2, qPrintable(QString::number(links - p.X(3))));
    QVERIFY2(std::abs(rechts - p.X(16.5)) <= 2, qPrintable(QString::number(rechts - p.X(16.5))));
  }

  // Red lines a tenth of a category apart from the bound From up to To, from the curve down
  // to the axis; at least one.
  void shadingUnderTheCurve_data() {
    QTest::addColumn<double>("van");
    QTest::addColumn<double>("tot");
    QTest::addColumn<TColor>("kleur");
    QTest::newRow("from 8 to 12") << 8.0 << 12.0 << TColor(clRed);
    QTest::newRow("from 9.5 to 10.5 whatever the colour asked") << 9.5 << 10.5 << TColor(clBlue);
    QTest::newRow("From beyond To: a single line") << 12.0 << 8.0 << TColor(clRed);
  }
  void shadingUnderTheCurve() {
    QFETCH(double, van);
    QFETCH(double, tot);
    QFETCH(TColor, kleur);
    Grafiek g;
    Normaal(g);
    g.Teken();
    const Plaats p = Meet(g);
    const int y0 = g.y0();
    // Where the curve meets the axis at the mean: the top of that bar.
    int top = g.vak.Top;
    while (!Inkt(g.b, p.X(Mu) + 2, top)) ++top;
    ArceerOnderKromme(g.s, g.b, g.vak, g.d, kleur, van, tot, Mu, Sigma);
    std::vector<int> lijnen;
    for (int x = g.vak.Left; x < g.vak.Right; ++x)
      if (Rood(g.b, x, y0 - 2)) lijnen.push_back(x);
    QVERIFY(!lijnen.empty());
    QCOMPARE(g.b.canvas().Pen.Width, 1);
    if (van > tot) {
      QCOMPARE(int(lijnen.size()), 1);
      QVERIFY(std::abs(lijnen.front() - p.X(van)) <= 1);
      return;
    }
    QVERIFY(std::abs(lijnen.front() - p.X(van)) <= 1);
    QVERIFY(std::abs(lijnen.back() - p.X(tot)) <= p.P / 10 + 1);
    QCOMPARE(int(lijnen.size()), Rond((tot - van) * 10) + 1);
    if (van <= Mu && tot >= Mu) {
      const int boven = BovensteRood(g.b, p.X(Mu), g.vak.Top, y0);
      QVERIFY2(std::abs(boven - top) <= 1, qPrintable(QStringLiteral("%1 against %2").arg(boven).arg(top)));
      QVERIFY(Rood(g.b, p.X(Mu), y0 - 1));
    }
  }

  // The bounds stand in their colour under the axis, centred on their places.
  void boundsUnderTheAxis() {
    Grafiek g;
    Normaal(g);
    g.Teken();
    const Plaats p = Meet(g);
    SchrijfGrenzen(g.s, g.b, g.vak, g.d, clRed, 12.5, 7.5, Mu, Sigma);
    const int th = g.th();
    std::vector<int> midden;
    int begin = -1;
    for (int x = g.vak.Left; x <= g.vak.Right; ++x) {
      const bool rood = Tel(g.b, QRect(x, g.y0() + 1, 1, th), Rood) > 0;
      if (rood && begin < 0) begin = x;
      // A bound is one text; its digits and comma stand a pixel or two apart.
      if (!rood && begin >= 0 && Tel(g.b, QRect(x, g.y0() + 1, 4, th), Rood) == 0) {
        midden.push_back((begin + x - 1) / 2);
        begin = -1;
      }
    }
    QCOMPARE(int(midden.size()), 2);
    QVERIFY2(std::abs(midden[0] - p.X(7.5)) <= 3, qPrintable(QString::number(midden[0] - p.X(7.5))));
    QVERIFY2(std::abs(midden[1] - p.X(12.5)) <= 3, qPrintable(QString::number(midden[1] - p.X(12.5))));
  }
};

QTEST_MAIN(TestKromme)
#include "tst_kromme.moc"
