// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a relative frequency as a chart: the band of two standard errors around the vorn
// as the pixels show it, and the line through the counts.
#include <QtTest>
#include <cmath>

#include "Pixels.h"
#include "Tekenen.h"
#include "Verloopgrafiek.h"

using namespace vorn;
using namespace vorn::toets;

namespace {

constexpr int Runs = 25000;

// A tall chart of a series of 25 000 runs, so that a band a hundredth wide is some pixels high.
struct Verloop {
  Toestand s;
  TDiagram& d = s.Diagram1;
  TRect vak{10, 10, 890, 1190};

  explicit Verloop(double vorn) {
    s.Schaal = 1;
    s.RegelHoogte = 16;
    s.PlaatjeBitmap.ZetGrootte(900, 1200);
    VulBitmap(s, s.PlaatjeBitmap, Achtergrond);
    d.Laag = 0;
    d.Hoog = 1;
    d.Verloop.Categorie = 1;
    d.Verloop.Vorn = vorn;
  }
  VerloopMaat Maat() {
    Bitmap meet(1, 1);
    return MeetVerloop(s, meet.canvas(), vak, Runs);
  }
  void Teken() { TekenVerloop(s, s.PlaatjeBitmap, vak, d, Runs); }
};

bool Wit(const Bitmap& b, int x, int y) { return b.canvas().Pixel(x, y) == clWhite; }
bool Blauw(const Bitmap& b, int x, int y) {
  const QColor c = Kleur(b, x, y);
  return c.blue() > 150 && c.red() < 100 && c.green() < 100;
}

}  // namespace

class TestVerloopgrafiek : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ZetKnopKleur(Achtergrond); }

  // Around the vorn p the band reaches 2·√(p(1 − p)/n) up and down: at a vorn of 1/6, 7,45
  // percentage points after 100 runs and 0,745 after 10 000.
  void bandOfTwoStandardErrors_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("half");
    QTest::newRow("100 runs") << 100 << 2 * std::sqrt(5.0 / 36 / 100);
    QTest::newRow("10 000 runs") << 10000 << 2 * std::sqrt(5.0 / 36 / 10000);
  }
  void bandOfTwoStandardErrors() {
    QFETCH(int, n);
    QFETCH(double, half);
    Verloop v(1.0 / 6);
    v.d.Verloop.Tellingen.assign(std::size_t(Runs), 0);  // the line stays on the axis, out of the band
    v.Teken();
    const VerloopMaat m = v.Maat();
    // Beside the grid line of the power of ten, which crosses the band there.
    const int x = m.X(n) + 1;
    int boven = -1, onder = -1;
    for (int y = m.Boven; y <= m.Onder; ++y)
      if (Wit(v.s.PlaatjeBitmap, x, y)) {
        if (boven < 0) boven = y;
        onder = y;
      }
    QVERIFY(boven >= 0);
    const double hoogte = m.Onder - m.Boven;
    const double verwacht = 2 * half * hoogte;
    QVERIFY2(std::abs((onder - boven + 1) - verwacht) <= 2,
             qPrintable(QStringLiteral("%1 pixels against %2").arg(onder - boven + 1).arg(verwacht)));
    QVERIFY(std::abs((boven + onder) / 2.0 - m.Y(1.0 / 6)) <= 1.5);
  }

  // The line has at most one point per pixel column, from run 1 to the last run counted, each at
  // the running count divided by its run; the pixels of its end show it.
  void lineThroughTheCounts() {
    Verloop v(0.5);
    std::vector<std::int32_t>& tellingen = v.d.Verloop.Tellingen;
    // Every third run counts, then from run 3000 on every run: a line from a third up to 100 %.
    const int runs = 6000;
    int telling = 0;
    for (int r = 1; r <= runs; ++r) {
      if (r % 3 == 0 || r >= 3000) ++telling;
      tellingen.push_back(telling);
    }
    const VerloopMaat m = v.Maat();
    const std::vector<QPoint> punten = VerloopPunten(v.d.Verloop, m);
    QVERIFY(punten.size() <= std::size_t(m.Rechts - m.Links + 1));
    for (std::size_t i = 1; i < punten.size(); ++i) QVERIFY(punten[i].x() > punten[i - 1].x());
    QCOMPARE(punten.front(), QPoint(m.X(1), m.Y(0)));
    QCOMPARE(punten.back(), QPoint(m.X(runs), m.Y(double(telling) / runs)));
    // Where several runs share a column, the one drawn lies within a pixel of the others.
    for (int r : {1, 2, 3, 10, 100, 1000}) {
      const auto p = std::find_if(punten.begin(), punten.end(), [&](QPoint q) { return q.x() == m.X(r); });
      QVERIFY2(p != punten.end(), qPrintable(QString::number(r)));
      QVERIFY2(std::abs(p->y() - m.Y(double(tellingen[std::size_t(r - 1)]) / r)) <= 1, qPrintable(QString::number(r)));
    }
    v.Teken();
    const QPoint eind = punten.back();
    QVERIFY(Blauw(v.s.PlaatjeBitmap, eind.x(), eind.y()));
    // Nothing of the line beyond the last run counted.
    for (int y = m.Boven; y <= m.Onder; ++y) QVERIFY(!Blauw(v.s.PlaatjeBitmap, eind.x() + 8, y));
  }
};

QTEST_MAIN(TestVerloopgrafiek)
#include "tst_verloopgrafiek.moc"
