// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "Cellen.h"
#include "Galton.h"
#include "Opstelling.h"

using namespace vorn;
using proef::Opstelling;

// Plays experiments 3 (Galton board) and 5 (coins) through the shared Opstelling and checks that
// the tick course, the generator, the count and the picture tell the same story. Each test sets
// the number of rows or coins, or the chance, before its first run; the number must be in place
// before Start(), which sizes the chart from it. Slow runs go through VolgRun() and quick ones
// through TikSnel(), and both leave their outcome in the same Toestand.
class TestGaltonMunten : public QObject {
  Q_OBJECT

 private slots:
  void slowCourse_data();
  void slowCourse();
  void certainOutcome_data();
  void certainOutcome();
  void galtonBallRoute_data();
  void galtonBallRoute();
  void coinsAreDrawn_data();
  void coinsAreDrawn();
};

// Both experiments take n + 2 ticks. The ball is counted and charted on the last one, the coins
// are counted one tick earlier: 7 coins are counted at tick 8 and charted at tick 9.
void TestGaltonMunten::slowCourse_data() {
  QTest::addColumn<int>("nr");
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("tikken");
  QTest::addColumn<int>("geteld");
  QTest::addColumn<int>("grafiek");
  QTest::newRow("Galton, 2 rows") << 3 << 2 << 4 << 4 << 4;
  QTest::newRow("Galton, 5 rows: 7 ticks a ball") << 3 << 5 << 7 << 7 << 7;
  QTest::newRow("Galton, 8 rows") << 3 << 8 << 10 << 10 << 10;
  QTest::newRow("coins, 2: counted a tick before the chart") << 5 << 2 << 4 << 3 << 4;
  QTest::newRow("coins, 7") << 5 << 7 << 9 << 8 << 9;
  QTest::newRow("coins, 12") << 5 << 12 << 14 << 13 << 14;
}

void TestGaltonMunten::slowCourse() {
  QFETCH(int, nr);
  QFETCH(int, n);
  QFETCH(int, tikken);
  QFETCH(int, geteld);
  QFETCH(int, grafiek);
  Opstelling o(nr, 1.6);
  o.inst.SteenWaarde = n;
  o.Start();
  for (int run = 1; run <= 3; ++run) {
    const auto v = o.VolgRun(o.s->PlaatjeBitmap, o.s->TekenVak);
    QCOMPARE(v.tikken, tikken);
    QCOMPARE(v.geteld, geteld);
    QCOMPARE(v.grafiek1, QList<int>{grafiek});
    QVERIFY(!v.negatief);
    QCOMPARE(o.s->AantalGedaan, run);
    QCOMPARE(Opstelling::Som(o.s->Diagram1), double(run));
  }
  // The quick form: one run a tick, the phase counter untouched.
  for (int run = 4; run <= 20; ++run) {
    o.TikSnel();
    QCOMPARE(o.s->AantalGedaan, run);
    QCOMPARE(o.klok.Tag, 0);
  }
  // Three slow and seventeen quick runs add up in the same chart.
  QCOMPARE(Opstelling::Som(o.s->Diagram1), 20.0);
}

void TestGaltonMunten::certainOutcome_data() {
  QTest::addColumn<int>("nr");
  QTest::addColumn<double>("p");
  QTest::addColumn<bool>("snel");
  for (bool snel : {false, true}) {
    const QByteArray vorm = snel ? ", quick" : ", slow";
    QTest::newRow("Galton, p = 0: always left" + vorm) << 3 << 0.0 << snel;
    QTest::newRow("Galton, p = 1: always right" + vorm) << 3 << 1.0 << snel;
    QTest::newRow("coins, p = 0: never heads" + vorm) << 5 << 0.0 << snel;
    QTest::newRow("coins, p = 1: always heads" + vorm) << 5 << 1.0 << snel;
  }
}

void TestGaltonMunten::certainOutcome() {
  QFETCH(int, nr);
  QFETCH(double, p);
  QFETCH(bool, snel);
  Opstelling o(nr, 1.0, 99);
  // Replaces the 0.5 that the constructor sets; Start() leaves the chance as it is.
  o.s->KopVornWaarde = p;
  o.Start();
  const int n = o.inst.SteenWaarde;
  // The cast to void gives both branches of the conditional the same type, as VolgRun() returns a
  // value and TikSnel() does not.
  for (int run = 0; run < 40; ++run) snel ? o.TikSnel() : void(o.VolgRun(o.s->PlaatjeBitmap, o.s->TekenVak));
  // With a certain chance all 40 runs must land in one end category: 0 when p is 0, n when p is 1.
  QCOMPARE(o.s->Diagram1.Waarde(p == 0 ? 0 : n), 40.0);
}

void TestGaltonMunten::galtonBallRoute_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<double>("schaal");
  QTest::newRow("2 rows") << 2 << 1.0;
  QTest::newRow("5 rows") << 5 << 1.6;
  QTest::newRow("8 rows") << 8 << 3.0;
}

// A ball makes exactly n random turns, and its white route ends at the node of the bin it
// is counted in, and at no other.
void TestGaltonMunten::galtonBallRoute() {
  QFETCH(int, n);
  QFETCH(double, schaal);
  Opstelling o(3, schaal, 2024);
  o.inst.SteenWaarde = n;
  o.Start();
  Toestand& s = *o.s;
  // Computed from the same rectangle that Start() set for the board, so the nodes can be looked up
  // in the picture.
  const GaltonMaat g = GaltonGeometrie(s, n, s.TekenVak2);
  for (int run = 0; run < 12; ++run) {
    // A copy of the generator draws n numbers ahead. If the run draws one more or one fewer, the
    // seeds differ afterwards.
    Toeval na = s.Generator;
    for (int i = 0; i < n; ++i) na.Random();
    if (run % 2)
      o.TikSnel();
    else
      o.VolgRun(s.PlaatjeBitmap, s.TekenVak);
    QCOMPARE(s.Generator.Seed, na.Seed);
    const int u = s.Uitkomst;
    QVERIFY(u >= 0 && u <= n);
    for (int j = 0; j <= n; ++j) {
      // Bin j is reached by j turns to the right and n - j to the left. With 5 rows and outcome 2,
      // only the pixel above Knoop(3, 2) may be white. Checking all n + 1 end nodes also catches a
      // route left over from an earlier ball.
      const QPoint eind = g.Knoop(n - j, j);
      const TColor boven = s.PlaatjeBitmap.canvas().Pixel(eind.x(), eind.y() - g.dy / 2);
      QCOMPARE(boven == clWhite, j == u);
    }
  }
}

void TestGaltonMunten::coinsAreDrawn_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<double>("schaal");
  QTest::newRow("2 coins, two to a row") << 2 << 1.0;
  QTest::newRow("7 coins, three to a row") << 7 << 1.6;
  QTest::newRow("12 coins, four rows") << 12 << 3.0;
}

// The heads shown are the heads counted, each coin in its own square.
void TestGaltonMunten::coinsAreDrawn() {
  QFETCH(int, n);
  QFETCH(double, schaal);
  // Without the bundle the sprite sheet is blank, and heads could not be told from tails.
  if (!LaadBronnen()) QSKIP("the picture bundle is not built");
  Opstelling o(5, schaal, 31);
  o.inst.SteenWaarde = n;
  o.Start();
  Toestand& s = *o.s;
  const int W = s.TekstBitmap.Width(), M = s.Marge, R = s.RegelHoogte;
  // Repeats the layout of the coins: three to a row, or two when there are only two coins.
  const int w = n > 2 ? (W - 4 * M) / 3 : (W - 3 * M) / 2;
  // The examples are copied from the sheet at the size of a drawn coin, so that whole squares can
  // be compared pixel by pixel.
  Bitmap kop(w, w), munt(w, w);
  kop.canvas().CopyRect(TRect{0, 0, w, w}, s.VornPlaatje.Beeld(), KopCel);
  munt.canvas().CopyRect(TRect{0, 0, w, w}, s.VornPlaatje.Beeld(), MuntCel);
  for (int run = 0; run < 6; ++run) {
    run % 2 ? o.TikSnel() : void(o.VolgRun(s.PlaatjeBitmap, s.TekenVak));
    int koppen = 0;
    for (int i = 0; i < n; ++i) {
      // Coin 4, counted from 0, lies in column 1 of row 1, below the three rows of text height
      // kept free at the top.
      const QImage vak = s.TekstBitmap.Beeld().copy(M + (i % 3) * (w + M), 3 * R + M + (i / 3) * (w + M), w, w);
      QVERIFY(vak == kop.Beeld() || vak == munt.Beeld());
      if (vak == kop.Beeld()) ++koppen;
    }
    QCOMPARE(koppen, s.Uitkomst);
  }
}

QTEST_MAIN(TestGaltonMunten)
#include "tst_galtonmunten.moc"
