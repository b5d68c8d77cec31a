// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <vector>

#include "Functies.h"
#include "Notatie.h"

using namespace vorn;

namespace {

constexpr int kX = 40, kY = 60;

bool Inkt(const Bitmap& b, int x, int y) { return b.Beeld().valid(x, y) && b.canvas().Pixel(x, y) != clWhite; }

// The smallest rectangle around all ink in the area (empty when there is none).
QRect InktVak(const Bitmap& b, QRect gebied = QRect(0, 0, 10000, 10000)) {
  gebied &= b.Beeld().rect();
  QRect vak;
  for (int y = gebied.top(); y <= gebied.bottom(); ++y)
    for (int x = gebied.left(); x <= gebied.right(); ++x)
      if (Inkt(b, x, y)) vak |= QRect(x, y, 1, 1);
  return vak;
}

// The ink pixels 8-connected to (x, y): one stroke, bracket or glyph.
QRect Stuk(const Bitmap& b, QPoint begin) {
  std::vector<QPoint> stapel{begin};
  std::vector<char> gezien(std::size_t(b.Width() * b.Height()), 0);
  QRect vak;
  while (!stapel.empty()) {
    const QPoint p = stapel.back();
    stapel.pop_back();
    if (!Inkt(b, p.x(), p.y()) || gezien[std::size_t(p.y() * b.Width() + p.x())]) continue;
    gezien[std::size_t(p.y() * b.Width() + p.x())] = 1;
    vak |= QRect(p, QSize(1, 1));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) stapel.emplace_back(p.x() + dx, p.y() + dy);
  }
  return vak;
}

// A white bitmap whose canvas is set as the lessons leave it: clear brush, a 16-pixel font.
struct Blad {
  Bitmap bitmap{420, 200};
  Canvas& c = bitmap.canvas();
  Blad() {
    c.Brush.Style = BrushStyle::Clear;
    c.Font.Size = 12;
  }
  int h() const { return c.TextHeight(QStringLiteral("Hj")); }
  int w(const QString& s) const { return c.TextWidth(s); }
  // Where the ink of a text at (x, y) in this font lies.
  QRect TekstInkt(const QString& tekst, int x, int y) const {
    Bitmap los(bitmap.Width(), bitmap.Height());
    los.canvas().Font = c.Font;
    los.canvas().Brush.Style = BrushStyle::Clear;
    los.canvas().TextOut(x, y, tekst);
    return InktVak(los);
  }
  // The runs of ink in a row, each as [left, right].
  std::vector<std::pair<int, int>> Lopen(int rij) const {
    std::vector<std::pair<int, int>> lopen;
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (!Inkt(bitmap, x, rij)) continue;
      int eind = x;
      while (eind + 1 < bitmap.Width() && Inkt(bitmap, eind + 1, rij)) ++eind;
      lopen.emplace_back(x, eind);
      x = eind;
    }
    return lopen;
  }
  // Whether the bitmap shows exactly the text's own pixels around the text.
  bool ToontTekst(const QString& tekst, int x, int y) const {
    Bitmap los(bitmap.Width(), bitmap.Height());
    los.canvas().Font = c.Font;
    los.canvas().Brush.Style = BrushStyle::Clear;
    los.canvas().TextOut(x, y, tekst);
    const QRect vak = InktVak(los);
    for (int yy = vak.top(); yy <= vak.bottom(); ++yy)
      for (int xx = vak.left(); xx <= vak.right(); ++xx)
        if (los.Beeld().pixel(xx, yy) != bitmap.Beeld().pixel(xx, yy)) return false;
    return !vak.isEmpty();
  }
};

// The canvas may or may not colour the end pixel of a line; a bar from x over `breed`
// pixels covers x … x + breed − 1 and perhaps x + breed.
bool IsBalk(std::pair<int, int> loop, int x, int breed) {
  return loop.first == x && (loop.second == x + breed - 1 || loop.second == x + breed);
}

}  // namespace

class TestNotatie : public QObject {
  Q_OBJECT

 private slots:
  void fraction_data() {
    QTest::addColumn<QString>("teller");
    QTest::addColumn<QString>("noemer");
    QTest::newRow("1 over 36") << "1"
                               << "36";
    QTest::newRow("36 over 1") << "36"
                               << "1";
    QTest::newRow("even breed") << "5"
                                << "6";
    QTest::newRow("lange teller") << "soorten x rangschikkingen"
                                  << "7776";
  }
  // The bar is as wide as the wider part, the other part is centred, and nothing crosses the bar.
  void fraction() {
    QFETCH(QString, teller);
    QFETCH(QString, noemer);
    Blad b;
    const int breed = MaxInt(b.w(teller), b.w(noemer));
    QCOMPARE(TekenBreuk(teller, noemer, b.c, kX, kY, clBlue), kX + breed);
    QCOMPARE(b.c.Font.Color, clBlue);

    const int streep = kY + Rond(0.6 * b.h());
    QCOMPARE(b.c.Pixel(kX, streep), clBlue);
    QCOMPARE(b.c.Pixel(kX + breed - 1, streep), clBlue);
    QCOMPARE(b.Lopen(streep).size(), std::size_t(1));
    QVERIFY(IsBalk(b.Lopen(streep).front(), kX, breed));

    const QRect boven = InktVak(b.bitmap, QRect(0, 0, 1000, streep));
    const QRect onder = InktVak(b.bitmap, QRect(0, streep + 1, 1000, 1000));
    QCOMPARE(boven, b.TekstInkt(teller, kX + Rond((breed - b.w(teller)) * 0.5), kY - Rond(0.5 * b.h())));
    QCOMPARE(onder, b.TekstInkt(noemer, kX + Rond((breed - b.w(noemer)) * 0.5), kY + Rond(0.75 * b.h())));
    QVERIFY(boven.bottom() < streep - 1);
    QVERIFY(onder.top() > streep + 1);
  }

  void fractionWithPower_data() {
    QTest::addColumn<QString>("teller");
    QTest::addColumn<QString>("noemer");
    QTest::addColumn<QString>("exponent");
    QTest::newRow("(1/6)^3") << "1"
                             << "6"
                             << "3";
    QTest::newRow("(5/6)^2") << "5"
                             << "6"
                             << "2";
    QTest::newRow("(1/36)^10") << "1"
                               << "36"
                               << "10";
  }
  // The brackets stand clear of the fraction with equal room on both sides; the exponent
  // follows the right bracket, high up, and X moves past it.
  void fractionWithPower() {
    QFETCH(QString, teller);
    QFETCH(QString, noemer);
    QFETCH(QString, exponent);
    Blad b;
    const int w = b.w(QStringLiteral("n")), breed = MaxInt(b.w(teller), b.w(noemer));
    int x = kX;
    TekenBreukMacht(x, kY, teller, noemer, exponent, b.c, clRed);
    QCOMPARE(x, kX + 3 * w + breed);

    const int streep = kY + Rond(0.6 * b.h());
    // Along the bar's row: the left bracket, the bar, the right bracket.
    const auto lopen = b.Lopen(streep);
    QCOMPARE(lopen.size(), std::size_t(3));
    const auto balk = lopen[1];
    QVERIFY(balk.second - balk.first + 1 >= breed);
    const QRect links = Stuk(b.bitmap, QPoint(lopen[0].first, streep));
    const QRect rechts = Stuk(b.bitmap, QPoint(lopen[2].first, streep));
    const int ruimteLinks = balk.first - links.right() - 1, ruimteRechts = rechts.left() - balk.second - 1;
    QVERIFY2(ruimteLinks >= 1 && ruimteRechts >= 1,
             qPrintable(QStringLiteral("%1 %2").arg(ruimteLinks).arg(ruimteRechts)));
    QVERIFY2(std::abs(ruimteLinks - ruimteRechts) <= 2,
             qPrintable(QStringLiteral("%1 %2").arg(ruimteLinks).arg(ruimteRechts)));

    // The exponent's last glyph stands free of the bracket, above the bar.
    const QRect tekst = b.TekstInkt(exponent, x - w + w / 2, kY - b.h());
    QCOMPARE(InktVak(b.bitmap, QRect(rechts.right() + 1, 0, 1000, 1000)).right(), tekst.right());
    const QRect laatste =
        Stuk(b.bitmap, QPoint(tekst.right(), InktVak(b.bitmap, QRect(tekst.right(), 0, 1, 1000)).top()));
    QVERIFY2(tekst.contains(laatste), qPrintable(QStringLiteral("%1 %2").arg(laatste.top()).arg(laatste.bottom())));
    QVERIFY(tekst.bottom() < streep - b.h() / 2);
  }

  void bovenWithoutValue() {
    Blad b;
    const int w = b.w(QStringLiteral("n"));
    const int breed = MaxInt(b.w(QStringLiteral("5  ")), b.w(QStringLiteral("2  ")));
    int x = kX;
    TekenBoven(x, kY, QStringLiteral("5"), QStringLiteral("2"), QString(), b.c, clBlack);
    QCOMPARE(x, kX + 2 * w + breed);
    const QRect alles = InktVak(b.bitmap);
    QVERIFY2(alles.right() < x && alles.right() >= x - w, qPrintable(QString::number(alles.right())));
    QVERIFY(alles.top() >= kY && alles.bottom() < kY + 2 * b.h());

    // Upper entry on the line, lower one a line below, each centred between the brackets.
    QVERIFY(b.ToontTekst(QStringLiteral("5"), kX + w + (breed - b.w(QStringLiteral("5"))) / 2, kY));
    QVERIFY(b.ToontTekst(QStringLiteral("2"), kX + w + (breed - b.w(QStringLiteral("2"))) / 2, kY + b.h()));
  }

  void bovenWithValue() {
    Blad zonder, met;
    int xZonder = kX, xMet = kX;
    TekenBoven(xZonder, kY, QStringLiteral("5"), QStringLiteral("2"), QString(), zonder.c, clBlack);
    TekenBoven(xMet, kY, QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("10"), met.c, clBlack);
    QCOMPARE(xMet, xZonder);
    QCOMPARE(InktVak(met.bitmap, QRect(xMet, 0, 1000, 1000)),
             met.TekstInkt(QStringLiteral(" = 10"), xMet, kY + met.h() / 2));
    QCOMPARE(InktVak(met.bitmap, QRect(0, 0, xMet, 1000)), InktVak(zonder.bitmap));
  }

  void squareRoot_data() {
    QTest::addColumn<QString>("grondtal");
    QTest::newRow("leeg") << "";
    QTest::newRow("7,2") << "7,2";
    QTest::newRow("n·p·q") << "30·0,4·0,6";
  }
  // The roof spans the radicand plus two blanks, the radicand keeps the caller's font colour.
  void squareRoot() {
    QFETCH(QString, grondtal);
    Blad b;
    b.c.Font.Color = clGreen;
    const int h = b.c.TextHeight(QStringLiteral("A")), w = b.w(QStringLiteral("W"));
    const int breed = b.w(grondtal + QStringLiteral("  "));
    QVERIFY(breed > 0);
    int x = kX;
    TekenWortel(x, kY, grondtal, clBlue, b.c);
    QCOMPARE(x, kX + w + breed);
    QCOMPARE(b.c.Font.Color, clGreen);

    const int dak = kY - Rond(0.2 * h);
    QCOMPARE(b.Lopen(dak).size(), std::size_t(1));
    QVERIFY(IsBalk(b.Lopen(dak).front(), kX + w, breed + 1));  // the roof and the hook's column
    QCOMPARE(b.c.Pixel(kX + w + breed, kY - 1), clBlue);       // the hook at the end of the roof
    QCOMPARE(b.c.Pixel(kX + Rond(0.5 * w), kY + h), clBlue);   // the foot of the V
    QCOMPARE(InktVak(b.bitmap, QRect(0, kY + h + 1, 1000, 1000)), QRect());

    if (grondtal.isEmpty()) return;
    const QRect tekst = b.TekstInkt(grondtal, kX + w + b.w(QStringLiteral(" ")), kY);
    QVERIFY(tekst.top() > dak && tekst.right() < kX + w + breed);
    bool groen = false;
    for (int yy = tekst.top(); yy <= tekst.bottom(); ++yy)
      for (int xx = tekst.left(); xx <= tekst.right(); ++xx) {
        groen |= b.c.Pixel(xx, yy) == TekstKleur(clGreen);
        QVERIFY(b.c.Pixel(xx, yy) != clBlue);
      }
    QVERIFY(groen);
  }

  // Φ is a circle of 1.25 zeros with a stroke through it, a quarter line longer at each end.
  void phiSymbol() {
    Blad b;
    int x = kX;
    TekenPhi(x, kY, 2, QStringLiteral("z"), QString(), b.c, clRed);
    QCOMPARE(b.c.Pen.Width, 2);
    QCOMPARE(b.c.Font.Color, clRed);
    const int h = b.h(), d = Rond(1.25 * b.w(QStringLiteral("0")));
    QCOMPARE(x, kX + Rond(1.35 * d));
    const QRect phi = InktVak(b.bitmap, QRect(0, 0, x, 1000));
    QVERIFY2(std::abs(phi.top() - (kY - h / 4)) <= 1 && std::abs(phi.bottom() - (kY + d + h / 4)) <= 1,
             qPrintable(QStringLiteral("%1..%2").arg(phi.top()).arg(phi.bottom())));
    QVERIFY(std::abs(phi.left() - kX) <= 1 && std::abs(phi.right() - (kX + d - 1)) <= 1);
    QVERIFY(!Inkt(b.bitmap, kX + d / 4, kY + d / 2));  // the circle is open inside
  }

  // Without a denominator the argument follows in round brackets, and X stays just after Φ.
  void phiWithoutDenominator() {
    Blad b;
    int x = kX;
    TekenPhi(x, kY, 1, QStringLiteral("-1,118"), QString(), b.c, clRed);
    const int d = Rond(1.25 * b.w(QStringLiteral("0")));
    QCOMPARE(x, kX + Rond(1.35 * d));
    QCOMPARE(InktVak(b.bitmap, QRect(x, 0, 1000, 1000)), b.TekstInkt(QStringLiteral("(-1,118)"), x, kY - b.h() / 5));
  }

  void phiWithDenominator() {
    Blad b;
    const QString teller = QStringLiteral("9 - 12,00"), noemer = QStringLiteral("2,6833");
    int x = kX;
    TekenPhi(x, kY, 1, teller, noemer, b.c, clRed);
    const int w = b.w(QStringLiteral("n")), breed = MaxInt(b.w(teller), b.w(noemer));
    const int na = kX + Rond(1.35 * Rond(1.25 * b.w(QStringLiteral("0"))));
    QCOMPARE(x, na + 2 * w + breed);
    const int boven = kY - b.h() / 5;
    const auto lopen = b.Lopen(boven + Rond(0.6 * b.h()));
    QVERIFY(std::any_of(lopen.begin(), lopen.end(), [&](auto loop) { return IsBalk(loop, na + w, breed); }));
    const QRect haakjes = InktVak(b.bitmap, QRect(na, 0, 1000, 1000));
    QVERIFY(haakjes.right() <= x && haakjes.top() >= kY - b.h() && haakjes.bottom() < kY + 2 * b.h());
  }
};

QTEST_MAIN(TestNotatie)
#include "tst_notatie.moc"
