// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of E(X) and of the runs' mean on a chart's category axis: where a number stands
// among categories that stand for other numbers, and where the two marks are drawn.
#include <QtTest>
#include <optional>

#include "Grafiek.h"
#include "Middenmarken.h"

using namespace vorn;
using namespace vorn::toets;

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

bool Geel(const Bitmap& b, int x, int y) {
  const QColor c = Kleur(b, x, y);
  return c.red() > 200 && c.green() > 200 && c.blue() < 80;
}

// The middle of the run of pixels of a colour along a row (or a column), or −1 where there is none.
int MiddenVan(const Bitmap& b, bool (*soort)(const Bitmap&, int, int), int vast, int van, int tot, bool langsX) {
  int eerste = -1, laatste = -1;
  for (int i = van; i <= tot; ++i)
    if (langsX ? soort(b, i, vast) : soort(b, vast, i)) {
      if (eerste < 0) eerste = i;
      laatste = i;
    }
  return eerste < 0 ? -1 : (eerste + laatste) / 2;
}

}  // namespace

class TestMiddenmarken : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ZetKnopKleur(Achtergrond); }

  void placeOfANumber_data() {
    QTest::addColumn<QList<double>>("getallen");
    QTest::addColumn<double>("getal");
    QTest::addColumn<std::optional<double>>("plek");
    const QList<double> bakjes{1, 2, 3, 4, 5, 6};
    QTest::newRow("Galton bins from 1: 3,5 between the third and fourth") << bakjes << 3.5 << std::optional(2.5);
    QTest::newRow("below the first number: the first category") << bakjes << 0.3 << std::optional(0.0);
    QTest::newRow("beyond the last number: the last category") << bakjes << 9.0 << std::optional(5.0);
    // Lotto, 4 drawn: 0 to 3 right, the first prize 4 right, the second 3 right with the extra ball.
    const QList<double> lotto{0, 1, 2, 3, 4, 3};
    QTest::newRow("lotto: 0,8 right") << lotto << 0.8 << std::optional(0.8);
    QTest::newRow("lotto: 3,5 right lies before the first prize") << lotto << 3.5 << std::optional(3.5);
    QTest::newRow("lotto: 4 right is the first prize, not the second") << lotto << 4.0 << std::optional(4.0);
    QTest::newRow("no numbers") << QList<double>{} << 1.0 << std::optional<double>();
  }
  void placeOfANumber() {
    QFETCH(QList<double>, getallen);
    QFETCH(double, getal);
    QFETCH(std::optional<double>, plek);
    TDiagram d;
    d.Laag = 0;
    d.Hoog = getallen.isEmpty() ? 3 : int(getallen.size()) - 1;
    d.MetGetallen = !getallen.isEmpty();
    for (int i = 0; i < getallen.size(); ++i) d.Getallen[std::size_t(i)] = getallen[i];
    const std::optional<double> gevonden = PlekVanGetal(d, getal);
    QCOMPARE(gevonden.has_value(), plek.has_value());
    if (plek) QVERIFY2(std::abs(*gevonden - *plek) < 1e-12, qPrintable(QString::number(*gevonden)));
  }

  // Categories 0 to 4 stand for 1 to 5. The chances give E(X) = 3, the middle bar; the runs
  // give the mean 4, the fourth bar. With the theory marks, the red mark stands on the axis under
  // the middle bar and the yellow one above it under the fourth; without them neither is drawn.
  void marksStandAtTheirNumbers_data() {
    QTest::addColumn<bool>("liggend");
    QTest::addColumn<bool>("theorie");
    QTest::newRow("upright") << false << true;
    QTest::newRow("lying") << true << true;
    QTest::newRow("without the theory marks") << false << false;
  }
  void marksStandAtTheirNumbers() {
    QFETCH(bool, liggend);
    QFETCH(bool, theorie);
    Grafiek g;
    g.Vul(0, {1, 1, 1, 1, 6});
    g.d.Liggend = liggend;
    g.d.MetGetallen = true;
    const double kansen[] = {0.1, 0.2, 0.4, 0.2, 0.1};
    for (int i = 0; i < 5; ++i) {
      g.d.Getallen[std::size_t(i)] = i + 1;
      g.d.Theorie[std::size_t(i)] = kansen[i];
    }
    g.Teken();
    const auto balken = liggend ? g.LiggendeBalken() : g.Balken();
    QCOMPARE(int(balken.size()), 5);
    g.d.TheorieTonen = theorie;
    g.Teken();
    const Kader as = g.As();
    const int th = g.th();
    // Just inside the axis for E(X)'s mark, just beyond E(X)'s tip for the mean's.
    int rood, geel;
    if (liggend) {
      rood = MiddenVan(g.b, Rood, as.x + 3, as.boven, as.onder, false);
      geel = MiddenVan(g.b, Geel, as.x + 2 * th - 2, as.boven, as.onder, false);
    } else {
      rood = MiddenVan(g.b, Rood, g.y0() - 3, as.x, g.vak.Right, true);
      geel = MiddenVan(g.b, Geel, g.y0() - 2 * th + 2, as.x, g.vak.Right, true);
    }
    if (!theorie) {
      QCOMPARE(geel, -1);
      return;
    }
    QVERIFY2(std::abs(rood - Midden(balken[2])) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(rood).arg(Midden(balken[2]))));
    QVERIFY2(std::abs(geel - Midden(balken[3])) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(geel).arg(Midden(balken[3]))));
  }
};

QTEST_MAIN(TestMiddenmarken)
#include "tst_middenmarken.moc"
