// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "Functies.h"
#include "Galton.h"
#include "Pixels.h"
#include "Tekenen.h"

using namespace vorn;
using namespace vorn::toets;

namespace {

const TRect Bord{0, 0, 400, 400};

void Standaard(Toestand& s) {
  s.Schaal = 1;
  s.Marge = 8;
  s.RegelHoogte = 16;
  s.BasisTekstGrootte = 12;
  VulGaltonRooster(s);
}

// The middle of the across part and of the down part of the link from one node to another.
QPoint OverMidden(const GaltonMaat& m, int i1, int j1, int i2, int j2) {
  const QPoint a = m.Knoop(i1, j1), b = m.Knoop(i2, j2);
  return QPoint((a.x() + b.x()) / 2, a.y());
}
QPoint NeerMidden(const GaltonMaat& m, int i1, int j1, int i2, int j2) {
  const QPoint a = m.Knoop(i1, j1), b = m.Knoop(i2, j2);
  return QPoint(b.x(), (a.y() + b.y()) / 2);
}

// Runs of pixels of a kind along a row, as separate things drawn side by side.
int Stukken(const Bitmap& b, int y, int van, int tot, bool (*soort)(const Bitmap&, int, int)) {
  int n = 0;
  bool in = false;
  for (int x = van; x < tot; ++x) {
    const bool nu = soort(b, x, y);
    n += nu && !in;
    in = nu;
  }
  return n;
}

bool Blauw(const Bitmap& b, int x, int y) { return b.canvas().Pixel(x, y) == clBlue; }

}  // namespace

class TestGalton : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ZetKnopKleur(Achtergrond); }

  void gridAsAtTheStart_data() {
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("j");
    QTest::addColumn<int>("vlaggen");
    QTest::newRow("top left corner: down and right") << 0 << 0 << (1 | 2);
    QTest::newRow("top right corner: down, from the left") << 0 << 15 << (1 | 8);
    QTest::newRow("bottom left corner: right, from above") << 15 << 0 << (2 | 4);
    QTest::newRow("bottom right corner: from above and the left") << 15 << 15 << (4 | 8);
    QTest::newRow("inside: all four") << 7 << 3 << (1 | 2 | 4 | 8);
    QTest::newRow("left edge") << 9 << 0 << (1 | 2 | 4);
  }
  void gridAsAtTheStart() {
    QFETCH(int, i);
    QFETCH(int, j);
    QFETCH(int, vlaggen);
    Toestand s;
    s.GaltonRooster[std::size_t(i)][std::size_t(j)] = 0xF0;  // bits of an earlier board do not survive
    VulGaltonRooster(s);
    QCOMPARE(int(s.GaltonRooster[std::size_t(i)][std::size_t(j)]), vlaggen);
  }

  void geometry_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("dx");
    // dy = Trunc(√0.5 × (400 − 2 × 16) × 0.95 / (n + 1)), dx = Trunc(0.75 dy)
    QTest::newRow("1 row") << 1 << 123 << 92;
    QTest::newRow("8 rows") << 8 << 27 << 20;
  }
  void geometry() {
    QFETCH(int, n);
    QFETCH(int, dy);
    QFETCH(int, dx);
    Toestand s;
    Standaard(s);
    const GaltonMaat m = GaltonGeometrie(s, n, TRect{10, 20, 410, 420});
    QCOMPARE(m.dy, dy);
    QCOMPARE(m.dx, dx);
    QCOMPARE(m.xc, 210);
    QCOMPARE(m.boven, 25);
    QCOMPARE(m.Knoop(0, 0), QPoint(210, 25 + dy));
    QCOMPARE(m.Knoop(2, 1), QPoint(210 - dx, 25 + 4 * dy));
  }

  // One row: the chute, the two links from the top node, row numbers 0 and 1, bins 1 and 2.
  void boardOfOneRow() {
    Toestand s;
    Standaard(s);
    Bitmap b(400, 400);
    VulBitmap(s, b, Achtergrond);
    TekenGaltonBord(s, 1, Bord, b);
    const GaltonMaat m = GaltonGeometrie(s, 1, Bord);
    const Canvas& c = b.canvas();
    QCOMPARE(c.Pixel(m.xc, (m.boven + m.Knoop(0, 0).y()) / 2), clBlue);
    for (const QPoint p :
         {OverMidden(m, 0, 0, 1, 0), NeerMidden(m, 0, 0, 1, 0), OverMidden(m, 0, 0, 0, 1), NeerMidden(m, 0, 0, 0, 1)})
      QCOMPARE(c.Pixel(p.x(), p.y()), clBlue);
    // Nothing below the first row: the links of row 1 belong to a larger board.
    QCOMPARE(Tel(b, QRect(0, m.Knoop(1, 0).y() + 6, 400, 400), Blauw), 0);
    QCOMPARE(c.Pixel(m.xc, m.Knoop(1, 0).y()), Achtergrond);
    // The links are Round(10 × Schaal) wide; the pen is left Round(Schaal) wide.
    QCOMPARE(Stukken(b, NeerMidden(m, 0, 0, 1, 0).y(), 0, 400, Blauw), 2);
    QCOMPARE(TelKleur(b, QRect(0, NeerMidden(m, 0, 0, 1, 0).y(), m.xc - 6, 1), clBlue), 10);
    QCOMPARE(c.Pen.Width, 1);
  }

  // Every row gets its number at the right edge, every end position its numbered bin.
  void binsAndRowNumbers_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("1 row") << 1;
    QTest::newRow("4 rows") << 4;
    QTest::newRow("8 rows") << 8;
  }
  void binsAndRowNumbers() {
    QFETCH(int, n);
    Toestand s;
    Standaard(s);
    Bitmap b(400, 400);
    VulBitmap(s, b, Achtergrond);
    TekenGaltonBord(s, n, Bord, b);
    const GaltonMaat m = GaltonGeometrie(s, n, Bord);
    const int r = 8;
    const int bakY = r + (n + 1) * m.dy;
    // Below the digits, one red disc beside the other.
    QCOMPARE(Stukken(b, bakY + r - 1, 0, 400, Rood), n + 1);
    for (int k = 0; k <= n; ++k) {
      const int x = m.xc - (n - 2 * k) * m.dx;
      QVERIFY(Rood(b, x - r + 2, bakY));
      QVERIFY(Rood(b, x + r - 2, bakY));
      // The bin's number is black on the disc.
      auto donker = [](const Bitmap& bm, int px, int py) { return Kleur(bm, px, py).lightness() < 60; };
      QVERIFY2(Tel(b, QRect(x - r + 2, bakY - r + 2, 2 * r - 4, 2 * r - 4), donker) > 0,
               qPrintable(QString::number(k)));
    }
    // The row numbers 0 to n, one above the other in a column ending at the right edge.
    Bitmap maat(1, 1);
    maat.canvas().Font.Size = s.BasisTekstGrootte;
    const int kolom = maat.canvas().TextWidth(QString::number(n) + QLatin1Char(' '));
    int nummers = 0;
    bool in = false;
    for (int y = 0; y < 400; ++y) {
      const bool nu = TelInkt(b, QRect(400 - kolom, y, kolom, 1)) > 0;
      nummers += nu && !in;
      in = nu;
    }
    QCOMPARE(nummers, n + 1);
    const int boven0 = Rond(0.5 * m.dy - s.RegelHoogte / 3.0);
    QVERIFY(InktVak(b, QRect(400 - kolom, 0, kolom, 400)).top() >= boven0);
  }

  // A link is drawn only where one node links and the other accepts.
  void boardFollowsTheGrid_data() {
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("j");
    QTest::addColumn<int>("weg");
    QTest::addColumn<bool>("links");
    QTest::addColumn<bool>("rechts");
    QTest::newRow("(0, 0) without its link down: no left link") << 0 << 0 << 1 << false << true;
    QTest::newRow("(1, 0) accepting nothing from above: no left link") << 1 << 0 << 4 << false << true;
    QTest::newRow("(0, 0) without its link right: no right link") << 0 << 0 << 2 << true << false;
    QTest::newRow("(0, 1) accepting nothing from the left: no right link") << 0 << 1 << 8 << true << false;
    QTest::newRow("(0, 0) without any flag: no links") << 0 << 0 << 15 << false << false;
    QTest::newRow("a flag of a node below the board changes nothing") << 3 << 0 << 15 << true << true;
  }
  void boardFollowsTheGrid() {
    QFETCH(int, i);
    QFETCH(int, j);
    QFETCH(int, weg);
    QFETCH(bool, links);
    QFETCH(bool, rechts);
    Toestand s;
    Standaard(s);
    s.GaltonRooster[std::size_t(i)][std::size_t(j)] &= std::uint8_t(~weg);
    Bitmap b(400, 400);
    VulBitmap(s, b, Achtergrond);
    TekenGaltonBord(s, 1, Bord, b);
    const GaltonMaat m = GaltonGeometrie(s, 1, Bord);
    const QPoint l = NeerMidden(m, 0, 0, 1, 0), r = NeerMidden(m, 0, 0, 0, 1);
    QCOMPARE(b.canvas().Pixel(l.x(), l.y()) == clBlue, links);
    QCOMPARE(b.canvas().Pixel(r.x(), r.y()) == clBlue, rechts);
  }

  // The white route runs along the middle of the blue link it follows.
  void ballIsWipedAway_data() {
    QTest::addColumn<int>("diepte");
    QTest::addColumn<int>("rechts");
    QTest::addColumn<int>("richting");
    QTest::addColumn<QPoint>("van");
    QTest::addColumn<QPoint>("naar");
    QTest::newRow("the chute while the depth is negative") << -1 << 0 << 0 << QPoint(-1, -1) << QPoint(-1, -1);
    QTest::newRow("from the top to the left") << 0 << 0 << 0 << QPoint(0, 0) << QPoint(1, 0);
    QTest::newRow("from the top to the right") << 0 << 0 << 1 << QPoint(0, 0) << QPoint(0, 1);
    QTest::newRow("after a right turn, right again") << 1 << 1 << 7 << QPoint(0, 1) << QPoint(0, 2);
    QTest::newRow("after a right turn, left") << 1 << 1 << 0 << QPoint(0, 1) << QPoint(1, 1);
  }
  void ballIsWipedAway() {
    QFETCH(int, diepte);
    QFETCH(int, rechts);
    QFETCH(int, richting);
    QFETCH(QPoint, van);
    QFETCH(QPoint, naar);
    Toestand s;
    Standaard(s);
    Bitmap b(400, 400);
    VulBitmap(s, b, Achtergrond);
    TekenGaltonBord(s, 2, Bord, b);
    TekenBalWeg(s, 2, diepte, rechts, richting, Bord, b);
    const GaltonMaat m = GaltonGeometrie(s, 2, Bord);
    const Canvas& c = b.canvas();
    QPoint neer;
    if (van.x() < 0) {
      neer = QPoint(m.xc, m.boven + m.dy / 2);
    } else {
      neer = NeerMidden(m, van.x(), van.y(), naar.x(), naar.y());
      const QPoint over = OverMidden(m, van.x(), van.y(), naar.x(), naar.y());
      QCOMPARE(c.Pixel(over.x(), over.y()), clWhite);
      QCOMPARE(c.Pixel(over.x(), over.y() - 4), clBlue);
    }
    QCOMPARE(c.Pixel(neer.x(), neer.y()), clWhite);
    QCOMPARE(c.Pixel(neer.x() - 4, neer.y()), clBlue);
    QCOMPARE(c.Pixel(neer.x() + 4, neer.y()), clBlue);
    // One step only: the other link from the same node stays blue.
    QCOMPARE(TelKleur(b, QRect(0, 0, 400, 400), clWhite) < 5 * (m.dy + m.dx + 10), true);
    QCOMPARE(c.Pen.Width, 1);
  }
};

QTEST_MAIN(TestGalton)
#include "tst_galton.moc"
